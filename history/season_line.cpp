#include "season_line.h"

#include "csv_line.h"
#include "encodings/utf8.h"
#include "iso_time.h"

#include <array>
#include <charconv>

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

constexpr int kFirstRank = 1;
constexpr int kLastRank = 10;
constexpr char kDaySeparator = ';';
constexpr char kValueSeparator = ':';

std::optional<int> Number(std::string_view text)
{
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

std::optional<int> Count(std::string_view text)
{
    const std::optional<int> number = Number(text);
    return number && *number >= 0 ? number : std::nullopt;
}

std::optional<int> Rank(std::string_view text)
{
    const std::optional<int> number = Number(text);
    return number && *number >= kFirstRank && *number <= kLastRank ? number : std::nullopt;
}

std::optional<bool> Flag(std::string_view text)
{
    if (text == "1" || text == "0") {
        return text == "1";
    }
    return std::nullopt;
}

// The text between separators, one piece after another.
std::vector<std::string_view> Pieces(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

std::optional<DayMark> ParseDayMark(std::string_view text)
{
    const std::vector<std::string_view> values = Pieces(text, kValueSeparator);
    if (values.size() != 4) {
        return std::nullopt;
    }
    const auto rating = Number(values[0]);
    const auto money = Number(values[1]);
    const auto rank = Rank(values[2]);
    const auto arrests = Count(values[3]);
    if (!rating || !money || !rank || !arrests) {
        return std::nullopt;
    }
    return DayMark {*rating, *money, *rank, *arrests};
}

// The numbers of the season, which must all be there.
bool TakeNumbers(const std::vector<std::string>& fields, SeasonRecord& season)
{
    const auto rating = Number(fields[kRating]);
    const auto finalRank = Rank(fields[kFinalRank]);
    const auto highestRank = Rank(fields[kHighestRank]);
    const auto money = Number(fields[kMoney]);
    const auto crimes = Count(fields[kCrimes]);
    const auto arrests = Count(fields[kArrests]);
    const auto bribesPaid = Count(fields[kBribesPaid]);
    const auto bribesRefused = Count(fields[kBribesRefused]);
    const auto newLeader = Flag(fields[kNewLeader]);
    if (!rating || !finalRank || !highestRank || !money || !crimes || !arrests || !bribesPaid
        || !bribesRefused || !newLeader) {
        return false;
    }
    season.rating = *rating;
    season.finalRank = *finalRank;
    season.highestRank = *highestRank;
    season.money = *money;
    season.crimes = *crimes;
    season.arrests = *arrests;
    season.bribesPaid = *bribesPaid;
    season.bribesRefused = *bribesRefused;
    season.newLeader = *newLeader;
    return true;
}

} // namespace

std::string SeasonHeaderLine()
{
    return JoinCsvFields(std::vector<std::string>(kColumns.begin(), kColumns.end()));
}

std::string SeasonLine(const SeasonRecord& season)
{
    return JoinCsvFields({IsoUtcTime(season.endedAt), season.name, season.age, season.nickname,
        std::to_string(season.rating), std::to_string(season.finalRank), season.finalRankTitle,
        std::to_string(season.highestRank), std::to_string(season.money), std::to_string(season.crimes),
        std::to_string(season.arrests), std::to_string(season.bribesPaid),
        std::to_string(season.bribesRefused), season.newLeader ? "1" : "0", TimelineField(season.timeline)});
}

std::optional<SeasonRecord> ParseSeasonLine(std::string_view line)
{
    if (!IsValidUtf8(line)) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::string>> fields = SplitCsvFields(line);
    if (!fields || fields->size() != kColumns.size()) {
        return std::nullopt;
    }
    SeasonRecord season;
    const auto ended = ParseIsoTime((*fields)[kEnded]);
    auto timeline = ParseTimelineField((*fields)[kTimeline]);
    if (!ended || !timeline || !TakeNumbers(*fields, season)) {
        return std::nullopt;
    }
    season.endedAt = *ended;
    season.name = (*fields)[kName];
    season.age = (*fields)[kAge];
    season.nickname = (*fields)[kNickname];
    season.finalRankTitle = (*fields)[kFinalRankTitle];
    season.timeline = std::move(*timeline);
    return season;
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
    for (const std::string_view text : Pieces(field, kDaySeparator)) {
        const std::optional<DayMark> day = ParseDayMark(text);
        if (!day) {
            return std::nullopt;
        }
        timeline.push_back(*day);
    }
    return timeline;
}

} // namespace tumsvaldis
