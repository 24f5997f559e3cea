// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/season_record.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis::terminal {

// The letters a chart is drawn with: block characters where the terminal shows UTF-8, plain ASCII
// elsewhere.
enum class ChartLetters { Blocks, Ascii };

// What the output can hold: its columns, and its lines; 0 where it is no terminal.
struct Screen {
    ChartLetters letters = ChartLetters::Ascii;
    std::size_t width = 0;
    std::size_t height = 0;
};

// The history's table, newest season first, at most `rows` of them (of seasons given oldest first):
// a heading, then for each its row number, when it ended (local time, with the year), the
// nickname, the points, "*" for a new leader, and the rank with its title.
std::vector<std::string> HistoryTableLines(const std::vector<SeasonRecord>& seasons, std::size_t rows);

// The rating of each day of the season as a bar chart at most `width` columns wide (0: as wide as
// a line without a terminal), the arrests and the rank changes marked under it, and a key.
std::vector<std::string> TimelineChartLines(
    const SeasonRecord& season, ChartLetters letters, std::size_t width);

// The rows of the table that fit the screen with the chart and the sentences below it.
std::size_t TableRowsFor(const Screen& screen);

// "v": the table, the chosen row's season (1 for the newest) as a chart with its summary, and the
// points of all seasons beside the leader record (nothing: there is none); a row the table does
// not have is said so.
std::vector<std::string> HistoryViewLines(const std::vector<SeasonRecord>& seasons, int row,
    const Screen& screen, std::optional<std::string_view> leaderPoints);

// "--history": the whole table, newest first, and the points of all seasons beside the leader record.
std::vector<std::string> HistoryListingLines(
    const std::vector<SeasonRecord>& seasons, std::optional<std::string_view> leaderPoints);

} // namespace tumsvaldis::terminal
