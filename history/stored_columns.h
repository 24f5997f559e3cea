// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/season_record.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tumsvaldis {

// The columns the history keeps for each season, in the order the game writes a new file. The
// file's header, lines and reading, the window's table and the terminal's listing all take them
// from StoredColumns(); a front end names the ones it shows by these.
enum class Stored : std::size_t {
    Ended,
    Name,
    Age,
    Nickname,
    Rating,
    FinalRank,
    FinalRankTitle,
    HighestRank,
    Money,
    Crimes,
    Arrests,
    BribesPaid,
    BribesRefused,
    NewLeader,
    Timeline,
};

struct StoredColumn {
    // Its name in the file's header line.
    std::string_view name;
    // The catalogue's text of its heading where a front end shows it (give it to Tr); empty where none does.
    const char* heading;
    // The season's value as the column's cell holds it in the file.
    std::string (*write)(const SeasonRecord& season);
    // Takes a cell that is not empty (an empty one is unknown) into the season; false when it does
    // not hold what the column should.
    bool (*read)(std::string_view cell, SeasonRecord& season);
    // The value as a front end shows it when it has no way of its own: a number's digits, a text
    // as it is.
    std::string (*text)(const SeasonRecord& season);
};

std::span<const StoredColumn> StoredColumns();
const StoredColumn& ColumnOf(Stored column);

} // namespace tumsvaldis
