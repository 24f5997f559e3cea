// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/season_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis {

// What a timeline went through: the range of the rating, the first day of its highest, and how
// often the rank changed from one day to the next.
struct TimelineOverview {
    int days = 0;
    int lowestRating = 0;
    int highestRating = 0;
    // 1 for the first day.
    int bestDay = 0;
    int rankChanges = 0;
};

TimelineOverview OverviewOf(const std::vector<DayMark>& timeline);

// The points of a player's seasons: how many, the best, the average rounded to a whole number, and
// those of the latest season.
struct PointsOverview {
    int seasons = 0;
    int best = 0;
    int average = 0;
    int last = 0;
};

// Of seasons given oldest first.
PointsOverview OverviewOf(const std::vector<SeasonRecord>& seasons);

// One or two sentences that say what the season's timeline shows, for a reader who cannot see the
// chart: the range of the rating and its best day, the arrests, the rank changes and the money.
std::string TimelineSummary(const SeasonRecord& season);

// One or two sentences on the points of all seasons (given oldest first) beside the leader record's
// points (its text, as the leader file holds it), or that there is no record.
std::string PointsSummary(
    const std::vector<SeasonRecord>& seasons, std::optional<std::string_view> leaderPoints);

} // namespace tumsvaldis
