// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeline.h"

#include "game/career_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace tumsvaldis {

namespace {

constexpr char kDaySeparator = ';';
constexpr char kValueSeparator = ':';

// The whole number at `at`, as WholeNumber<int> reads it, and `at` past it; nothing when no digit
// stands there. Beyond the range of an int the value stops growing, so that it stays out of range.
// A timeline holds 600 numbers: this is most of the time its read takes.
std::optional<std::int64_t> NumberAt(const char*& at, const char* end)
{
    constexpr std::uint64_t kBeyond = std::uint64_t {std::numeric_limits<int>::max()} + 2;
    const bool negative = *at == '-';
    at += negative ? 1 : 0;
    const char* const first = at;
    std::uint64_t value = 0;
    for (std::uint64_t digit = 0;
         at != end && (digit = static_cast<unsigned char>(*at) - std::uint64_t {'0'}) <= 9; ++at) {
        value = std::min(value * 10 + digit, kBeyond);
    }
    if (at == first) {
        return std::nullopt;
    }
    return negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
}

bool FitsAnInt(std::int64_t value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The day at `at`, "rating:money:rank:arrests" up to the end of the text or a day separator that a
// day follows, and `at` past it.
std::optional<DayMark> DayMarkAt(const char*& at, const char* end)
{
    constexpr std::array kSeparators {kValueSeparator, kValueSeparator, kValueSeparator, kDaySeparator};
    std::array<std::int64_t, kSeparators.size()> values {};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<std::int64_t> value = NumberAt(at, end);
        if (!value || !FitsAnInt(*value)) {
            return std::nullopt;
        }
        values.at(i) = *value;
        const bool ended = at == end && kSeparators.at(i) == kDaySeparator;
        if (!ended && (at == end || *at++ != kSeparators.at(i) || at == end)) {
            return std::nullopt;
        }
    }
    const auto [rating, money, rank, arrests] = values;
    if (rank < kFirstLevel || rank > kLastLevel || arrests < 0) {
        return std::nullopt;
    }
    return DayMark {
        static_cast<int>(rating), static_cast<int>(money), static_cast<int>(rank), static_cast<int>(arrests)};
}

bool IsDigit(char letter) { return static_cast<unsigned char>(letter) - unsigned {'0'} <= 9; }

// Past one to nine digits at `at`, which fit an int whatever they are; false when there are none or
// more.
bool PassShortNumber(const char*& at, const char* end)
{
    constexpr std::ptrdiff_t kDigitsThatFit = 9;
    const char* const first = at;
    while (at != end && IsDigit(*at)) {
        ++at;
    }
    return at != first && at - first <= kDigitsThatFit;
}

// Past the letter at `at` when it is the separator, and a value follows it.
bool PassSeparator(const char*& at, const char* end, char separator)
{
    return at != end && *at++ == separator && at != end;
}

// Past a rank as the game writes it, 1 to 10.
bool PassRank(const char*& at, const char* end)
{
    const char first = *at;
    if (first < '1' || first > '9') {
        return false;
    }
    ++at;
    at += first == '1' && at != end && *at == '0' ? 1 : 0;
    return true;
}

// Whether the field holds days as the game writes them: ranks 1 to 10 without leading zeros, no
// number longer than nine digits, no arrests with a sign. Such a field reads as a timeline, and
// is checked in a fraction of the time a read takes; any other is read to find out.
bool IsPlainTimelineField(std::string_view field)
{
    const char* at = field.data();
    const char* const end = at + field.size();
    while (at != end) {
        at += *at == '-' ? 1 : 0;
        if (!PassShortNumber(at, end) || !PassSeparator(at, end, kValueSeparator)) {
            return false;
        }
        at += *at == '-' ? 1 : 0;
        if (!PassShortNumber(at, end) || !PassSeparator(at, end, kValueSeparator) || !PassRank(at, end)
            || !PassSeparator(at, end, kValueSeparator) || !PassShortNumber(at, end)
            || (at != end && !PassSeparator(at, end, kDaySeparator))) {
            return false;
        }
    }
    return true;
}

// Hands each day of the field to `take` in order; false when a day cannot be read.
template <typename Take> bool ReadDays(std::string_view field, Take take)
{
    const char* at = field.data();
    const char* const end = at + field.size();
    while (at != end) {
        const std::optional<DayMark> day = DayMarkAt(at, end);
        if (!day) {
            return false;
        }
        take(*day);
    }
    return true;
}

} // namespace

Timeline::Timeline(std::vector<DayMark> days)
    : days_(std::move(days))
{ }

Timeline::Timeline(std::initializer_list<DayMark> days)
    : days_(days)
{ }

Timeline Timeline::OfCheckedField(std::string field)
{
    Timeline timeline;
    timeline.field_ = std::move(field);
    return timeline;
}

const std::vector<DayMark>& Timeline::Days() const
{
    if (!field_.empty()) {
        days_ = ParseTimelineField(field_).value_or(std::vector<DayMark> {});
        field_ = std::string();
    }
    return days_;
}

std::vector<DayMark>& Timeline::Writable()
{
    Days();
    return days_;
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
    timeline.reserve(static_cast<std::size_t>(std::ranges::count(field, kDaySeparator)) + 1);
    if (!ReadDays(field, [&timeline](const DayMark& day) { timeline.push_back(day); })) {
        return std::nullopt;
    }
    return timeline;
}

bool IsTimelineField(std::string_view field)
{
    return IsPlainTimelineField(field) || ReadDays(field, [](const DayMark& /*day*/) {});
}

} // namespace tumsvaldis
