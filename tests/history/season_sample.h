// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/season_record.h"

#include <string>

namespace tumsvaldis::testing {

// A finished season with every field set, told apart from others by its points and its end.
inline SeasonRecord SampleSeason(int rating, std::int64_t endedAt = 1'797'451'598)
{
    SeasonRecord season;
    season.endedAt = endedAt;
    season.name = "Jānis, \"Mazais\"";
    season.age = "25";
    season.nickname = "Žurka";
    season.rating = rating;
    season.finalRank = 3;
    season.finalRankTitle = "Kabatzaglis";
    season.highestRank = 4;
    season.money = 1234;
    season.crimes = 140;
    season.arrests = 2;
    season.bribesPaid = 1;
    season.bribesRefused = 1;
    season.newLeader = true;
    season.timeline = {{5, 40, 1, 0}, {-3, 40, 1, 1}, {rating, 1234, 3, 1}};
    return season;
}

} // namespace tumsvaldis::testing
