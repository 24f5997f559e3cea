// SPDX-License-Identifier: GPL-3.0-or-later
#include "played_seasons.h"

#include "game/career_rules.h"
#include "history/season_line.h"
#include "history/season_record.h"

#include <cstdint>

namespace tumsvaldis::bench {

namespace {

// Builds a made-up history in memory, deriving each season's figures from its number alone, so
// runs with the same count measure the same data.
SeasonRecord PlayedSeason(int number)
{
    constexpr std::int64_t kFirstEnd = 1'767'607'200;
    constexpr std::int64_t kDay = 86'400;
    SeasonRecord season;
    season.endedAt = kFirstEnd + std::int64_t {number} * kDay;
    season.name = "Jānis";
    season.age = "30";
    season.nickname = number % 3 == 0 ? "Žurka" : "Bravo";
    // Steps through the range -100 to 1099 in scattered order, repeating no rating within 1200
    // consecutive seasons: season 1 gives 7919 % 1200 - 100 = 619.
    season.rating = (number * 7919) % 1200 - 100;
    season.finalRank = number % 10 + 1;
    season.finalRankTitle = "Kabatzaglis";
    season.highestRank = season.finalRank;
    season.money = season.rating * 3;
    season.crimes = 140;
    season.arrests = number % 7;
    season.newLeader = number % 50 == 0;
    for (int day = 1; day <= kSeasonDays; ++day) {
        // Multiplying before the integer division makes the points climb evenly and land exactly
        // on the season's rating on the last day.
        season.timeline.push_back(
            {season.rating * day / kSeasonDays, day * 13, season.finalRank, day % 11 == 0 ? 1 : 0});
    }
    return season;
}

} // namespace

std::string PlayedSeasonsFile(int seasons)
{
    std::string file = "\xEF\xBB\xBF" + SeasonHeaderLine() + "\r\n";
    for (int number = 1; number <= seasons; ++number) {
        file += SeasonLine(PlayedSeason(number)) + "\r\n";
    }
    return file;
}

} // namespace tumsvaldis::bench
