// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_text.h"

#include "calendar.h"
#include "encodings/utf8.h"
#include "history/history_texts.h"
#include "history/stored_columns.h"
#include "texts/catalogue.h"
#include "texts/format.h"
#include "turn_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tumsvaldis::terminal {

namespace {

// The chart's height in lines; each line shows eight steps with block characters.
constexpr int kChartLines = 8;
constexpr int kStepsPerLine = 8;
// The columns a chart takes where there is no terminal to measure.
constexpr std::size_t kWidthWithoutTerminal = 80;
// The table's rows where there is no terminal to measure, and at least on a small one.
constexpr std::size_t kRowsWithoutTerminal = 10;
constexpr std::size_t kFewestRows = 3;
// The lines besides the table's rows that "v" prints: the table's heading, the chart with its
// marks, axis and key, the sentences and the prompt.
constexpr std::size_t kLinesBesideTheRows = 22;
constexpr std::size_t kNicknameColumns = 12;

struct ChartDrawing {
    // The steps of a column's bar, 0 (empty) to 8 (full).
    std::array<std::string_view, kStepsPerLine + 1> steps;
    std::string_view axis;
    std::string_view corner;
    std::string_view rule;
};

const ChartDrawing& DrawingFor(ChartLetters letters)
{
    static const ChartDrawing blocks {{" ", "▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"}, "│", "└", "─"};
    static const ChartDrawing ascii {{" ", ".", ".", ".", ":", ":", ":", ":", "#"}, "|", "+", "-"};
    return letters == ChartLetters::Blocks ? blocks : ascii;
}

std::size_t Columns(std::string_view text) { return DecodeUtf8(text).size(); }

std::string PadRight(const std::string& text, std::size_t columns)
{
    const std::size_t taken = Columns(text);
    return taken >= columns ? text : text + std::string(columns - taken, ' ');
}

std::string PadLeft(const std::string& text, std::size_t columns)
{
    const std::size_t taken = Columns(text);
    return taken >= columns ? text : std::string(columns - taken, ' ') + text;
}

// A nickname cut to its column.
std::string Cut(std::string_view text, std::size_t columns)
{
    std::u32string letters = DecodeUtf8(ForTerminal(text));
    letters.resize(std::min(letters.size(), columns));
    std::string cut;
    for (const char32_t letter : letters) {
        AppendUtf8(cut, letter);
    }
    return cut;
}

std::string Repeated(std::string_view text, std::size_t times)
{
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

std::string EndedCell(const SeasonRecord& season) { return LocalTimeText(season.endedAt); }

std::string NicknameCell(const SeasonRecord& season) { return Cut(season.nickname, kNicknameColumns); }

std::string LeaderMark(const SeasonRecord& season) { return season.newLeader ? "*" : ""; }

std::string RankCell(const SeasonRecord& season)
{
    return std::to_string(season.finalRank) + " " + ForTerminal(season.finalRankTitle);
}

// A column of the table after the row number: one of the history's, its width (0: the rest of the
// line), whether it is aligned right, and its cell where the column's own text will not do.
struct ListedColumn {
    Stored column = Stored::Ended;
    std::size_t width = 0;
    bool right = false;
    std::string (*cell)(const SeasonRecord& season) = nullptr;
};

constexpr std::array kListed {
    ListedColumn {Stored::Ended, 17, false, EndedCell},
    ListedColumn {Stored::Nickname, kNicknameColumns, false, NicknameCell},
    ListedColumn {Stored::Rating, 7, true},
    ListedColumn {Stored::NewLeader, 8, false, LeaderMark},
    ListedColumn {Stored::FinalRank, 0, false, RankCell},
};
constexpr std::size_t kRowNumberColumns = 4;

// The row number's cell, then one for each of kListed.
std::string TableLine(const std::vector<std::string>& cells)
{
    std::string line = PadLeft(cells.at(0), kRowNumberColumns);
    for (std::size_t i = 0; i < kListed.size(); ++i) {
        const ListedColumn& listed = kListed.at(i);
        const std::string& cell = cells.at(i + 1);
        line += "  ";
        if (listed.width == 0) {
            line += cell;
        } else {
            line += listed.right ? PadLeft(cell, listed.width) : PadRight(cell, listed.width);
        }
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The days one column of the chart stands for: [first, last].
struct Span {
    std::size_t first = 0;
    std::size_t last = 0;
};

Span SpanOf(std::size_t column, std::size_t columns, std::size_t days)
{
    return {column * days / columns, (column + 1) * days / columns - 1};
}

std::string BarLine(const std::vector<int>& steps, int line, const ChartDrawing& drawing)
{
    std::string bar;
    for (const int step : steps) {
        bar += drawing.steps.at(
            static_cast<std::size_t>(std::clamp(step - line * kStepsPerLine, 0, kStepsPerLine)));
    }
    return bar;
}

// Under each column: "x" for an arrest, else "^" or "v" where the rank went up or down.
std::string MarkLine(const std::vector<DayMark>& timeline, std::size_t columns)
{
    std::string marks;
    for (std::size_t column = 0; column < columns; ++column) {
        const Span span = SpanOf(column, columns, timeline.size());
        const int rankBefore = timeline[span.first == 0 ? 0 : span.first - 1].rank;
        bool arrested = false;
        for (std::size_t day = span.first; day <= span.last; ++day) {
            arrested = arrested || timeline[day].arrests > 0;
        }
        const int rankAfter = timeline[span.last].rank;
        marks += arrested ? 'x' : rankAfter > rankBefore ? '^' : rankAfter < rankBefore ? 'v' : ' ';
    }
    marks.erase(marks.find_last_not_of(' ') + 1);
    return marks;
}

// The record's points come from a file, whose control characters must not reach the terminal.
std::string PointsSummaryForTerminal(
    const std::vector<SeasonRecord>& seasons, std::optional<std::string_view> leaderPoints)
{
    return ForTerminal(PointsSummary(seasons, leaderPoints));
}

} // namespace

std::vector<std::string> HistoryTableLines(const std::vector<SeasonRecord>& seasons, std::size_t rows)
{
    std::vector<std::string> headings {Tr("Nr.")};
    for (const ListedColumn& listed : kListed) {
        headings.push_back(Tr(ColumnOf(listed.column).heading));
    }
    std::vector<std::string> lines {TableLine(headings)};
    const std::size_t shown = std::min(rows, seasons.size());
    for (std::size_t row = 0; row < shown; ++row) {
        const SeasonRecord& season = seasons[seasons.size() - 1 - row];
        std::vector<std::string> cells {std::to_string(row + 1) + "."};
        for (const ListedColumn& listed : kListed) {
            cells.push_back(
                listed.cell != nullptr ? listed.cell(season) : ColumnOf(listed.column).text(season));
        }
        lines.push_back(TableLine(cells));
    }
    return lines;
}

std::vector<std::string> TimelineChartLines(
    const SeasonRecord& season, ChartLetters letters, std::size_t width)
{
    const std::vector<DayMark>& timeline = season.timeline;
    if (timeline.empty()) {
        return {};
    }
    const ChartDrawing& drawing = DrawingFor(letters);
    const TimelineOverview overview = OverviewOf(timeline);
    // Wider than a rating, so that the range of any two ratings holds.
    const std::int64_t bottom = std::min(0, overview.lowestRating);
    const std::int64_t top = std::max<std::int64_t>(overview.highestRating, bottom + 1);
    const std::string topLabel = std::to_string(top);
    const std::string bottomLabel = std::to_string(bottom);
    const std::size_t labelColumns = std::max(topLabel.size(), bottomLabel.size());
    // The label, a space and the axis go before the bars.
    const std::size_t total = width == 0 ? kWidthWithoutTerminal : width;
    const std::size_t room = total > labelColumns + 2 ? total - labelColumns - 2 : 1;
    const std::size_t columns = std::min(room, timeline.size());

    std::vector<int> steps;
    for (std::size_t column = 0; column < columns; ++column) {
        const std::int64_t rating = timeline[SpanOf(column, columns, timeline.size()).last].rating;
        const std::int64_t scaled = (rating - bottom) * kChartLines * kStepsPerLine;
        steps.push_back(static_cast<int>((2 * scaled + (top - bottom)) / (2 * (top - bottom))));
    }
    std::vector<std::string> lines;
    for (int line = kChartLines - 1; line >= 0; --line) {
        const std::string label = line == kChartLines - 1 ? topLabel : line == 0 ? bottomLabel : "";
        std::string bars = BarLine(steps, line, drawing);
        bars.erase(bars.find_last_not_of(' ') + 1);
        lines.push_back(PadLeft(label, labelColumns) + " " + std::string(drawing.axis) + bars);
    }
    const std::string margin(labelColumns + 1, ' ');
    lines.push_back(margin + std::string(drawing.corner) + Repeated(drawing.rule, columns));
    lines.push_back(margin + " " + MarkLine(timeline, columns));
    const std::string lastDay = std::to_string(timeline.size());
    lines.push_back(margin + " 1" + PadLeft(lastDay, columns > 1 ? columns - 1 : lastDay.size()));
    // TRANSLATORS: the key under the text chart of a season's rating; the letters are the chart's.
    lines.push_back(margin + " " + Tr("reitings pa dienām; x: arests, ^: pakāpe augstāk, v: pakāpe zemāk"));
    return lines;
}

std::vector<std::string> HistoryListingLines(
    const std::vector<SeasonRecord>& seasons, std::optional<std::string_view> leaderPoints)
{
    std::vector<std::string> lines;
    if (!seasons.empty()) {
        lines = HistoryTableLines(seasons, seasons.size());
    }
    lines.push_back(PointsSummaryForTerminal(seasons, leaderPoints));
    return lines;
}

std::size_t TableRowsFor(const Screen& screen)
{
    if (screen.height == 0) {
        return kRowsWithoutTerminal;
    }
    return std::max(
        kFewestRows, screen.height > kLinesBesideTheRows ? screen.height - kLinesBesideTheRows : 0);
}

std::vector<std::string> HistoryViewLines(const std::vector<SeasonRecord>& seasons, int row,
    const Screen& screen, std::optional<std::string_view> leaderPoints)
{
    if (seasons.empty()) {
        return {PointsSummaryForTerminal(seasons, leaderPoints)};
    }
    const std::size_t rows = std::min(TableRowsFor(screen), seasons.size());
    if (row <= 0 || static_cast<std::size_t>(row) > rows) {
        return {Format(Tr("Tabulā nav {0}. rindas; ir rindas no 1 līdz {1}."), row, static_cast<int>(rows))};
    }
    std::vector<std::string> lines {Tr("Sezonu vēsture, jaunākās augšā:")};
    for (std::string& line : HistoryTableLines(seasons, rows)) {
        lines.push_back(std::move(line));
    }
    const SeasonRecord& chosen = seasons[seasons.size() - static_cast<std::size_t>(row)];
    lines.emplace_back();
    lines.push_back(
        Format(Tr("{0}. sezona: {1}, punkti: {2}"), row, ForTerminal(chosen.nickname), chosen.rating));
    for (std::string& line : TimelineChartLines(chosen, screen.letters, screen.width)) {
        lines.push_back(std::move(line));
    }
    lines.push_back(TimelineSummary(chosen));
    lines.push_back(PointsSummaryForTerminal(seasons, leaderPoints));
    return lines;
}

} // namespace tumsvaldis::terminal
