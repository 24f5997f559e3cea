// SPDX-License-Identifier: GPL-3.0-or-later
#include "season_line.h"

#include "csv_line.h"
#include "encodings/utf8.h"

#include <algorithm>
#include <array>
#include <set>

namespace tumsvaldis {

namespace {

// Turns seasons into table lines and back, following whatever column order a file's header has.
// SeasonColumns holds the header's names and, at the same index, which of the game's columns each
// one is, if any. Line and Parse walk both lists together; cells of unknown columns travel in the
// season's otherColumns, so they survive a rewrite. The last two functions guard text against
// being taken for a formula in a spreadsheet and undo that again.
constexpr char kTextMark = '\'';
// The letters a spreadsheet starts a formula with.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

std::optional<Stored> OurColumn(std::string_view name)
{
    const std::span<const StoredColumn> ours = StoredColumns();
    const auto found = std::ranges::find(ours, name, &StoredColumn::name);
    if (found == ours.end()) {
        return std::nullopt;
    }
    // The position in StoredColumns() is used as the Stored value, so the enumeration and that
    // table must keep the same order.
    return static_cast<Stored>(found - ours.begin());
}

std::vector<std::string> OurNames()
{
    std::vector<std::string> names;
    for (const StoredColumn& column : StoredColumns()) {
        names.emplace_back(column.name);
    }
    return names;
}

} // namespace

SeasonColumns::SeasonColumns(std::vector<std::string> names)
    : names_(std::move(names))
{
    // Fills ours_ in step with names_, one entry for each name; Line and Parse index both with the
    // same number.
    for (const std::string& name : names_) {
        ours_.push_back(OurColumn(name));
    }
}

SeasonColumns SeasonColumns::Ours() { return SeasonColumns(OurNames()); }

std::optional<SeasonColumns> SeasonColumns::FromHeader(std::string_view line)
{
    if (!IsValidUtf8(line)) {
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> names = SplitCsvFields(line);
    if (!names) {
        return std::nullopt;
    }
    // Cells of unknown columns are kept by name, so two columns of one name could not be told
    // apart. A line without a single known name is not taken for a header.
    const std::set<std::string> distinct(names->begin(), names->end());
    const bool knowsOne
        = std::ranges::any_of(*names, [](const std::string& name) { return OurColumn(name).has_value(); });
    if (distinct.size() != names->size() || !knowsOne) {
        return std::nullopt;
    }
    return SeasonColumns(std::move(*names));
}

bool SeasonColumns::HoldsAllOurs() const
{
    return std::ranges::all_of(StoredColumns(),
        [this](const StoredColumn& ours) { return std::ranges::find(names_, ours.name) != names_.end(); });
}

// Adds the missing columns at the end and leaves the present ones where they are; an object that
// has them all gives an equal list.
SeasonColumns SeasonColumns::WithOursAdded() const
{
    std::vector<std::string> names = names_;
    for (const StoredColumn& ours : StoredColumns()) {
        if (std::ranges::find(names, ours.name) == names.end()) {
            names.emplace_back(ours.name);
        }
    }
    return SeasonColumns(std::move(names));
}

std::string SeasonColumns::HeaderLine() const { return JoinCsvFields(names_); }

std::string SeasonColumns::Line(const SeasonRecord& season) const
{
    std::vector<std::string> fields;
    fields.reserve(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (const std::optional<Stored> column = ours_[i]) {
            fields.push_back(ColumnOf(*column).write(season));
        } else {
            const auto other = season.otherColumns.find(names_[i]);
            // A season that has no cell for this column still gets an empty field, so that the
            // later fields stay under their headers.
            fields.push_back(other == season.otherColumns.end() ? std::string() : other->second);
        }
    }
    return JoinCsvFields(fields);
}

std::optional<SeasonRecord> SeasonColumns::Parse(std::string_view line) const
{
    if (!IsValidUtf8(line)) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::string>> fields = SplitCsvFields(line);
    // With a different number of fields, cells could not be matched to their columns, so the line
    // is refused whole.
    if (!fields || fields->size() != names_.size()) {
        return std::nullopt;
    }
    SeasonRecord season;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::string& cell = (*fields)[i];
        // An empty cell leaves the season's default value in place. An unknown column's empty cell
        // is not stored; Line writes it as empty anyway.
        if (cell.empty()) {
            continue;
        }
        if (!ours_[i]) {
            season.otherColumns.emplace(names_[i], cell);
        } else if (!ColumnOf(*ours_[i]).read(cell, season)) {
            // One bad cell in a known column refuses the whole season, so no half-read record gets
            // out.
            return std::nullopt;
        }
    }
    return season;
}

std::string SeasonHeaderLine() { return SeasonColumns::Ours().HeaderLine(); }

// Uses the game's own columns in their own order, so it matches SeasonHeaderLine but not
// necessarily the header of an existing file.
std::string SeasonLine(const SeasonRecord& season) { return SeasonColumns::Ours().Line(season); }

std::optional<SeasonRecord> ParseSeasonLine(std::string_view line)
{
    return SeasonColumns::Ours().Parse(line);
}

std::string SpreadsheetText(std::string_view text)
{
    std::string cell(text);
    // The line breaks go first, as the line drops them, so that the mark is judged on what stays.
    std::erase_if(cell, [](char letter) { return letter == '\r' || letter == '\n'; });
    if (!cell.empty()
        && (kFormulaStarts.find(cell.front()) != std::string_view::npos || cell.front() == kTextMark)) {
        // "=1+1" becomes "'=1+1". Text that already starts with the mark gets a second one, "'tis"
        // becoming "''tis", so that TextOfCell can tell it from a mark added here.
        cell.insert(cell.begin(), kTextMark);
    }
    return cell;
}

std::string TextOfCell(std::string_view cell)
{
    // Takes off one mark, and only where SpreadsheetText would have put it: "'=1+1" gives "=1+1"
    // and "''tis" gives "'tis". A cell "'tis" or a lone mark stays as it is.
    const bool marked = cell.size() > 1 && cell.front() == kTextMark
        && (kFormulaStarts.find(cell[1]) != std::string_view::npos || cell[1] == kTextMark);
    return std::string(marked ? cell.substr(1) : cell);
}

} // namespace tumsvaldis
