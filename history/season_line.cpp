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
#include <limits>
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

constexpr char kDaySeparator = ';';
constexpr char kValueSeparator = ':';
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

// The whole number that starts at `at` and ends before the next letter that is no digit, as
// WholeNumber<int> reads it; `at` moves past it. A timeline holds 600 numbers, read here in one pass.
std::optional<int> NumberAt(std::string_view text, std::size_t& at)
{
    constexpr std::int64_t kBeyond = std::int64_t {std::numeric_limits<int>::max()} + 2;
    const bool negative = at < text.size() && text[at] == '-';
    const std::size_t first = at + (negative ? 1 : 0);
    std::size_t end = first;
    std::int64_t value = 0;
    for (; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end) {
        value = std::min(value * 10 + (text[end] - '0'), kBeyond);
    }
    value = negative ? -value : value;
    if (end == first || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    at = end;
    return static_cast<int>(value);
}

// The number at `at` and the separator after it, or the end of the text when `last`.
std::optional<int> ValueAt(std::string_view text, std::size_t& at, bool last)
{
    const std::optional<int> value = NumberAt(text, at);
    if (!value) {
        return std::nullopt;
    }
    if (last) {
        return at == text.size() || text[at] == kDaySeparator ? value : std::nullopt;
    }
    if (at == text.size() || text[at] != kValueSeparator) {
        return std::nullopt;
    }
    ++at;
    return value;
}

// The day at `at`; `at` moves to its end.
std::optional<DayMark> DayMarkAt(std::string_view text, std::size_t& at)
{
    const auto rating = ValueAt(text, at, false);
    const auto money = rating ? ValueAt(text, at, false) : std::nullopt;
    const auto rank = money ? ValueAt(text, at, false) : std::nullopt;
    const auto arrests = rank ? ValueAt(text, at, true) : std::nullopt;
    if (!arrests || *rank < kFirstLevel || *rank > kLastLevel || *arrests < 0) {
        return std::nullopt;
    }
    return DayMark {*rating, *money, *rank, *arrests};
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
    std::optional<std::vector<DayMark>> timeline = ParseTimelineField(TextOfCell(fields[kTimeline]));
    if (!timeline) {
        return false;
    }
    season.timeline = std::move(*timeline);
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

std::string TimelineField(const std::vector<DayMark>& timeline)
{
    std::string field;
    for (const DayMark& day : timeline) {
        if (!field.empty()) {
            field.push_back(kDaySeparator);
        }
        field += std::to_string(day.rating) + kValueSeparator + std::to_string(day.money) + kValueSeparator
            + std::to_string(day.rank) + kValueSeparator + std::to_string(day.arrests);
    }
    return field;
}

std::optional<std::vector<DayMark>> ParseTimelineField(std::string_view field)
{
    std::vector<DayMark> timeline;
    if (field.empty()) {
        return timeline;
    }
    timeline.reserve(static_cast<std::size_t>(std::ranges::count(field, kDaySeparator)) + 1);
    for (std::size_t at = 0;; ++at) {
        const std::optional<DayMark> day = DayMarkAt(field, at);
        if (!day) {
            return std::nullopt;
        }
        timeline.push_back(*day);
        if (at == field.size()) {
            return timeline;
        }
    }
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
