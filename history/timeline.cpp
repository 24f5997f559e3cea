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

// The plain form below is checked by a table of states, one step a letter: a number's place in
// the day and, for the rating, money and arrests, how many digits it has so far.
enum PlainState : std::uint8_t {
    kRatingStart,
    kRatingSign,
    kRatingDigits, // and eight more, a state for each digit up to nine
    kMoneyStart = kRatingDigits + 9,
    kMoneySign,
    kMoneyDigits,
    kRankStart = kMoneyDigits + 9,
    kRankOne,
    kRankDone,
    kArrestsStart,
    kArrestsDigits,
    kNotPlain = kArrestsDigits + 9,
    kPlainStates,
};

constexpr std::size_t kMostDigits = 9;
using PlainSteps = std::array<std::array<std::uint8_t, 256>, kPlainStates>;

constexpr std::size_t At(char letter) { return static_cast<unsigned char>(letter); }

// From a number's start, its sign if it may have one, and its digits up to nine, to `after` at the
// separator.
constexpr void AddNumber(
    PlainSteps& steps, std::size_t start, bool withSign, char separator, PlainState after)
{
    const std::size_t sign = start + 1;
    const std::size_t digits = withSign ? start + 2 : start + 1;
    const auto state = [](std::size_t number) { return static_cast<std::uint8_t>(number); };
    if (withSign) {
        steps.at(start).at(At('-')) = state(sign);
    }
    for (char digit = '0'; digit <= '9'; ++digit) {
        steps.at(start).at(At(digit)) = state(digits);
        if (withSign) {
            steps.at(sign).at(At(digit)) = state(digits);
        }
        for (std::size_t count = 1; count < kMostDigits; ++count) {
            steps.at(digits + count - 1).at(At(digit)) = state(digits + count);
        }
    }
    for (std::size_t count = 0; count < kMostDigits; ++count) {
        steps.at(digits + count).at(At(separator)) = after;
    }
}

constexpr PlainSteps MakePlainSteps()
{
    PlainSteps steps {};
    for (auto& state : steps) {
        state.fill(kNotPlain);
    }
    AddNumber(steps, kRatingStart, true, kValueSeparator, kMoneyStart);
    AddNumber(steps, kMoneyStart, true, kValueSeparator, kRankStart);
    steps.at(kRankStart).at(At('1')) = kRankOne;
    for (char digit = '2'; digit <= '9'; ++digit) {
        steps.at(kRankStart).at(At(digit)) = kRankDone;
    }
    steps.at(kRankOne).at(At('0')) = kRankDone;
    steps.at(kRankOne).at(At(kValueSeparator)) = kArrestsStart;
    steps.at(kRankDone).at(At(kValueSeparator)) = kArrestsStart;
    // The arrests' digits are those of a number without a sign, which ends its day.
    AddNumber(steps, kArrestsStart, false, kDaySeparator, kRatingStart);
    return steps;
}

constexpr std::size_t kLetters = 256;
// The steps in one row, each the place of its next state's steps: a step is one load a letter.
constexpr auto kPlainRows = [] {
    const PlainSteps steps = MakePlainSteps();
    std::array<std::uint16_t, kPlainStates * kLetters> rows {};
    for (std::size_t state = 0; state < kPlainStates; ++state) {
        for (std::size_t letter = 0; letter < kLetters; ++letter) {
            rows.at(state * kLetters + letter)
                = static_cast<std::uint16_t>(steps.at(state).at(letter) * kLetters);
        }
    }
    return rows;
}();

// Whether the field holds days as the game writes them: ranks 1 to 10 without leading zeros, no
// number longer than nine digits, no arrests with a sign. Such a field reads as a timeline, and
// is checked in a fraction of the time a read takes; any other is read to find out.
bool IsPlainTimelineField(std::string_view field)
{
    // Every row holds a step for each of the 256 letters, and each step is a row's start: no step
    // leaves the table, which a bounds check at every letter would only slow.
    const std::uint16_t* const steps = kPlainRows.data();
    std::size_t row = kRatingStart * kLetters;
    for (const char letter : field) {
        row = *(steps + row + At(letter));
    }
    const std::size_t state = row / kLetters;
    return state >= kArrestsDigits && state < kArrestsDigits + kMostDigits;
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
