// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/leader_season.h"

#include <charconv>
#include <string>

namespace tumsvaldis::ui {

std::optional<std::size_t> LeaderSeason(const std::vector<SeasonRecord>& saved, const LeaderRecord& leader)
{
    const std::optional<int> points = LeaderPoints(leader);
    if (!points) {
        return std::nullopt;
    }
    for (std::size_t index = saved.size(); index-- > 0;) {
        const SeasonRecord& season = saved[index];
        if (season.newLeader && season.nickname == leader.boss && season.rating == *points) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<int> LeaderPoints(const LeaderRecord& leader)
{
    const std::optional<std::string> held = HeldPoints(leader);
    if (!held) {
        return std::nullopt;
    }
    const std::string& text = *held;
    const char* const end = text.data() + text.size();
    int points = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, points);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return points;
}

} // namespace tumsvaldis::ui
