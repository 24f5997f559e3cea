// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeline.h"

#include "common/whole_number.h"
#include "game/career_rules.h"

#include <algorithm>
#include <cstdint>

namespace tumsvaldis {

namespace {

constexpr char kDaySeparator = ';';
constexpr char kValueSeparator = ':';

// Reads a timeline's days a letter at a time. A timeline holds 600 numbers, each read in one pass;
// up to nine digits always fit an int, and only a longer number is read again to find out whether
// it does, as WholeNumber<int> reads it.
class DayReader {
public:
    explicit DayReader(std::string_view text)
        : at_(text.data())
        , end_(text.data() + text.size())
    { }

    bool AtEnd() const { return at_ == end_; }

    // The day that starts here and its separator after it, if any.
    std::optional<DayMark> Next()
    {
        DayMark day;
        const bool read = Value(day.rating, kValueSeparator) && Value(day.money, kValueSeparator)
            && Value(day.rank, kValueSeparator) && Value(day.arrests, kDaySeparator);
        if (!read || day.rank < kFirstLevel || day.rank > kLastLevel || day.arrests < 0) {
            return std::nullopt;
        }
        return day;
    }

private:
    // The number here, and the separator after it unless the number ends the text.
    bool Value(int& value, char separator)
    {
        if (!Number(value)) {
            return false;
        }
        if (at_ == end_) {
            return separator == kDaySeparator;
        }
        // A day separator stands between days: there is one after it.
        return *at_++ == separator && (separator != kDaySeparator || at_ != end_);
    }

    bool Number(int& value)
    {
        constexpr std::ptrdiff_t kDigitsThatFit = 9;
        const char* const start = at_;
        const bool negative = at_ != end_ && *at_ == '-';
        const char* const first = at_ + (negative ? 1 : 0);
        const char* end = first;
        std::uint32_t digits = 0;
        for (std::uint32_t digit = 0; end != end_ && (digit = static_cast<unsigned char>(*end) - '0') <= 9;
             ++end) {
            digits = digits * 10 + digit;
        }
        if (end == first) {
            return false;
        }
        at_ = end;
        if (end - first <= kDigitsThatFit) {
            value = negative ? -static_cast<int>(digits) : static_cast<int>(digits);
            return true;
        }
        const std::optional<int> whole
            = WholeNumber<int>(std::string_view(start, static_cast<std::size_t>(end - start)));
        value = whole.value_or(0);
        return whole.has_value();
    }

    const char* at_;
    const char* end_;
};

// Hands each day of the field to `take` in order; false when a day cannot be read.
template <typename Take> bool ReadDays(std::string_view field, Take take)
{
    DayReader reader(field);
    while (!reader.AtEnd()) {
        const std::optional<DayMark> day = reader.Next();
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
    return ReadDays(field, [](const DayMark& /*day*/) {});
}

} // namespace tumsvaldis
