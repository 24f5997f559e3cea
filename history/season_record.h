// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/timeline.h"

#include <cstdint>
#include <map>
#include <string>

namespace tumsvaldis {

// One finished season, as the history keeps it.
struct SeasonRecord {
    // When the season ended: seconds since the Unix epoch.
    std::int64_t endedAt = 0;
    std::string name;
    std::string age;
    std::string nickname;
    int rating = 0;
    // The rank 1..10 at the end, its title then, and the highest rank of the season.
    int finalRank = 0;
    std::string finalRankTitle;
    int highestRank = 0;
    int money = 0;
    int crimes = 0;
    int arrests = 0;
    int bribesPaid = 0;
    int bribesRefused = 0;
    bool newLeader = false;
    Timeline timeline;
    // The values of the columns the game does not know, by the columns' names, as the file held them.
    std::map<std::string, std::string> otherColumns;

    bool operator==(const SeasonRecord&) const = default;
};

} // namespace tumsvaldis
