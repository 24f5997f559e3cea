// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/leader_season.h"

#include "common/whole_number.h"

#include <string>

namespace tumsvaldis::ui {

// Turns the record's held points into a number first, then looks for the season whose record flag,
// nickname and points all match; with no number there is no search.
std::optional<std::size_t> LeaderSeason(const std::vector<SeasonRecord>& saved, const LeaderRecord& leader)
{
    const std::optional<int> points = LeaderPoints(leader);
    if (!points) {
        return std::nullopt;
    }
    // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and
    // an empty history skips the loop.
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
    return held ? WholeNumber<int>(*held) : std::nullopt;
}

} // namespace tumsvaldis::ui
