// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/season_record.h"
#include "history/stored_columns.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis {

// The columns of a history file, in the order its header line names them. The game's own columns
// (StoredColumns()) are read and written by their names wherever they stand; a column the game does not know
// is kept with each season's value, and one of the game's columns that the file lacks is unknown.
class SeasonColumns {
public:
    // The game's own columns, in the order it writes a new file.
    static SeasonColumns Ours();
    // The columns a header line names; nothing when the line cannot be read as a header: not UTF-8,
    // not a CSV line, a name twice, or none of the game's columns.
    static std::optional<SeasonColumns> FromHeader(std::string_view line);

    // Whether every one of the game's columns is among them.
    bool HoldsAllOurs() const;
    // These columns, followed by those of the game's own that they lack.
    SeasonColumns WithOursAdded() const;

    std::string HeaderLine() const;
    // A season as one line under this header, without its line end.
    std::string Line(const SeasonRecord& season) const;
    // The season a line under this header holds; nothing when it is not UTF-8, has another number
    // of columns than the header, or a column does not hold what it should. An empty or missing
    // column of the game's own is unknown: an empty text, or 0; an unknown rank is written empty.
    std::optional<SeasonRecord> Parse(std::string_view line) const;

    bool operator==(const SeasonColumns&) const = default;

private:
    explicit SeasonColumns(std::vector<std::string> names);

    std::vector<std::string> names_;
    // Which of the game's columns each name is, if any.
    std::vector<std::optional<Stored>> ours_;
};

// The game's own header, line and reading, as SeasonColumns::Ours() has them: the moment the
// season ended in ISO 8601 UTC, the new leader as 1 or 0, and the whole timeline in the last column
// (see TimelineField).
std::string SeasonHeaderLine();
std::string SeasonLine(const SeasonRecord& season);
std::optional<SeasonRecord> ParseSeasonLine(std::string_view line);

// A text cell as written, so that no spreadsheet takes it for a formula: a text that begins with
// "=", "+", "-", "@", a tab or a carriage return, or with "'", gets a "'" before it.
std::string SpreadsheetText(std::string_view text);
// The text such a cell holds: the "'" before one of those letters taken off.
std::string TextOfCell(std::string_view cell);

} // namespace tumsvaldis
