// SPDX-License-Identifier: GPL-3.0-or-later
#include "season_line.h"

#include "common/whole_number.h"
#include "csv_line.h"
#include "encodings/utf8.h"
#include "game/career_rules.h"
#include "iso_time.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>

namespace tumsvaldis {

namespace {

constexpr std::array<const char*, 15> kColumns {"ended", "name", "age", "nickname", "rating", "final_rank",
    "final_rank_title", "highest_rank", "money", "crimes", "arrests", "bribes_paid", "bribes_refused",
    "new_leader", "timeline"};

enum Column : std::size_t {
    kEnded,
    kName,
    kAge,
    kNickname,
    kRating,
    kFinalRank,
    kFinalRankTitle,
    kHighestRank,
    kMoney,
    kCrimes,
    kArrests,
    kBribesPaid,
    kBribesRefused,
    kNewLeader,
    kTimeline,
};

constexpr char kTextMark = '\'';
// The letters a spreadsheet starts a formula with.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// What a column of the game's own holds in one line; an empty or missing column holds nothing.
using OurFields = std::array<std::string_view, kColumns.size()>;

std::optional<Column> OurColumn(std::string_view name)
{
    const auto* found = std::find(kColumns.begin(), kColumns.end(), name);
    if (found == kColumns.end()) {
        return std::nullopt;
    }
    return static_cast<Column>(found - kColumns.begin());
}

std::optional<int> Number(std::string_view text) { return WholeNumber<int>(text); }

std::optional<int> Count(std::string_view text)
{
    const std::optional<int> number = Number(text);
    return number && *number >= 0 ? number : std::nullopt;
}

std::optional<int> Rank(std::string_view text)
{
    const std::optional<int> number = Number(text);
    return number && *number >= kFirstLevel && *number <= kLastLevel ? number : std::nullopt;
}

std::optional<int> Flag(std::string_view text)
{
    if (text == "1" || text == "0") {
        return text == "1" ? 1 : 0;
    }
    return std::nullopt;
}

// A column's value read by its rule; an unknown (empty) one reads as 0.
bool Take(std::string_view text, std::optional<int> (*rule)(std::string_view), int& value)
{
    if (text.empty()) {
        return true;
    }
    const std::optional<int> read = rule(text);
    value = read.value_or(0);
    return read.has_value();
}

// The numbers of the season.
bool TakeNumbers(const OurFields& fields, SeasonRecord& season)
{
    int newLeader = 0;
    const bool read = Take(fields[kRating], Number, season.rating)
        && Take(fields[kFinalRank], Rank, season.finalRank)
        && Take(fields[kHighestRank], Rank, season.highestRank) && Take(fields[kMoney], Number, season.money)
        && Take(fields[kCrimes], Count, season.crimes) && Take(fields[kArrests], Count, season.arrests)
        && Take(fields[kBribesPaid], Count, season.bribesPaid)
        && Take(fields[kBribesRefused], Count, season.bribesRefused)
        && Take(fields[kNewLeader], Flag, newLeader);
    season.newLeader = newLeader == 1;
    return read;
}

bool TakeTextsAndTimes(const OurFields& fields, SeasonRecord& season)
{
    if (!fields[kEnded].empty()) {
        const std::optional<std::int64_t> ended = ParseIsoTime(fields[kEnded]);
        if (!ended) {
            return false;
        }
        season.endedAt = *ended;
    }
    std::string timeline = TextOfCell(fields[kTimeline]);
    if (!IsTimelineField(timeline)) {
        return false;
    }
    season.timeline = Timeline::OfCheckedField(std::move(timeline));
    season.name = TextOfCell(fields[kName]);
    season.age = TextOfCell(fields[kAge]);
    season.nickname = TextOfCell(fields[kNickname]);
    season.finalRankTitle = TextOfCell(fields[kFinalRankTitle]);
    return true;
}

// An unknown rank (0) stays unknown: no rank is 0.
std::string RankField(int rank) { return rank == 0 ? std::string() : std::to_string(rank); }

std::string OurField(const SeasonRecord& season, Column column)
{
    switch (column) {
    case kEnded:
        return IsoUtcTime(season.endedAt);
    case kName:
        return SpreadsheetText(season.name);
    case kAge:
        return SpreadsheetText(season.age);
    case kNickname:
        return SpreadsheetText(season.nickname);
    case kRating:
        return std::to_string(season.rating);
    case kFinalRank:
        return RankField(season.finalRank);
    case kFinalRankTitle:
        return SpreadsheetText(season.finalRankTitle);
    case kHighestRank:
        return RankField(season.highestRank);
    case kMoney:
        return std::to_string(season.money);
    case kCrimes:
        return std::to_string(season.crimes);
    case kArrests:
        return std::to_string(season.arrests);
    case kBribesPaid:
        return std::to_string(season.bribesPaid);
    case kBribesRefused:
        return std::to_string(season.bribesRefused);
    case kNewLeader:
        return season.newLeader ? "1" : "0";
    case kTimeline:
        break;
    }
    return SpreadsheetText(TimelineField(season.timeline));
}

} // namespace

SeasonColumns::SeasonColumns(std::vector<std::string> names)
    : names_(std::move(names))
{ }

SeasonColumns SeasonColumns::Ours() { return SeasonColumns({kColumns.begin(), kColumns.end()}); }

std::optional<SeasonColumns> SeasonColumns::FromHeader(std::string_view line)
{
    if (!IsValidUtf8(line)) {
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> names = SplitCsvFields(line);
    if (!names) {
        return std::nullopt;
    }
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
    return std::ranges::all_of(
        kColumns, [this](const char* ours) { return std::ranges::find(names_, ours) != names_.end(); });
}

SeasonColumns SeasonColumns::WithOursAdded() const
{
    std::vector<std::string> names = names_;
    for (const char* ours : kColumns) {
        if (std::ranges::find(names, ours) == names.end()) {
            names.emplace_back(ours);
        }
    }
    return SeasonColumns(std::move(names));
}

std::string SeasonColumns::HeaderLine() const { return JoinCsvFields(names_); }

std::string SeasonColumns::Line(const SeasonRecord& season) const
{
    std::vector<std::string> fields;
    fields.reserve(names_.size());
    for (const std::string& name : names_) {
        if (const std::optional<Column> column = OurColumn(name)) {
            fields.push_back(OurField(season, *column));
        } else {
            const auto other = season.otherColumns.find(name);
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
    if (!fields || fields->size() != names_.size()) {
        return std::nullopt;
    }
    SeasonRecord season;
    OurFields ours {};
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (const std::optional<Column> column = OurColumn(names_[i])) {
            ours.at(*column) = (*fields)[i];
        } else if (!(*fields)[i].empty()) {
            season.otherColumns.emplace(names_[i], (*fields)[i]);
        }
    }
    if (!TakeNumbers(ours, season) || !TakeTextsAndTimes(ours, season)) {
        return std::nullopt;
    }
    return season;
}

std::string SeasonHeaderLine() { return SeasonColumns::Ours().HeaderLine(); }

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
        cell.insert(cell.begin(), kTextMark);
    }
    return cell;
}

std::string TextOfCell(std::string_view cell)
{
    const bool marked = cell.size() > 1 && cell.front() == kTextMark
        && (kFormulaStarts.find(cell[1]) != std::string_view::npos || cell[1] == kTextMark);
    return std::string(marked ? cell.substr(1) : cell);
}

} // namespace tumsvaldis
