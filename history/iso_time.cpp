// SPDX-License-Identifier: GPL-3.0-or-later
#include "iso_time.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace tumsvaldis {

namespace {

using namespace std::chrono;

// Converts between seconds since the Unix epoch and ISO 8601 text. Writing splits the count into a
// day and a time of day; reading checks the fixed positions of the separators first, then the
// digits, then the ranges, and only then does the arithmetic. That order matters, because the
// helpers index into the text without checking its length. A parsed moment is always given in UTC,
// within the years 0 to 9999.
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
// "2026-12-16T20:06:38", without the zone.
constexpr std::size_t kLocalLength = 19;
// "+02:00".
constexpr std::size_t kOffsetLength = 6;

// The digits at `at` as a number, when they are all digits.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count)
{
    // The caller makes sure that `at` + `count` lies within the text. "07" is read as 0, then 0 *
    // 10 + 7 = 7; a sign or a space is refused.
    int number = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

// Reads up to index 16, so the text's length has to be checked before the call.
bool SeparatorsInPlace(std::string_view text)
{
    return text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' && text[16] == ':';
}

// The zone's offset from UTC in seconds: "Z", or "+hh:mm" / "-hh:mm".
std::optional<std::int64_t> ZoneOffset(std::string_view zone)
{
    if (zone == "Z") {
        return 0;
    }
    if (zone.size() != kOffsetLength || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') {
        return std::nullopt;
    }
    const auto hours = Digits(zone, 1, 2);
    const auto minutes = Digits(zone, 4, 2);
    if (!hours || !minutes || *hours > 23 || *minutes > 59) {
        return std::nullopt;
    }
    // "+05:30" gives 5 * 3600 + 30 * 60 = 19800, and "-05:30" gives -19800.
    const std::int64_t offset = *hours * kSecondsPerHour + *minutes * kSecondsPerMinute;
    return zone[0] == '-' ? -offset : offset;
}

std::int64_t FirstMoment() { return sys_seconds(sys_days(year(0) / January / 1)).time_since_epoch().count(); }

// The last second of the year 9999, found as one second before the year 10000 starts.
std::int64_t LastMoment()
{
    return sys_seconds(sys_days(year(10000) / January / 1)).time_since_epoch().count() - 1;
}

} // namespace

std::string IsoUtcTime(std::int64_t seconds)
{
    const sys_seconds moment {std::chrono::seconds(seconds)};
    // Rounds down, not towards zero, so that the time of day is never negative. Second -1 belongs
    // to the day before the epoch and gives 1969-12-31T23:59:59Z.
    const sys_days day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss time(moment - day);
    // A four-digit year makes 20 characters and the closing null, which fit with room to spare.
    std::array<char, 32> text {};
    const int length = std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02ld:%02ld:%02ldZ",
        static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
        static_cast<long>(time.seconds().count()));
    return {text.data(), static_cast<std::size_t>(length)};
}

std::optional<std::int64_t> ParseIsoTime(std::string_view text)
{
    // Something must follow the 19 characters of the local time, so a text without a zone is
    // refused. The length is tested first, as the separators are read by index.
    if (text.size() <= kLocalLength || !SeparatorsInPlace(text)) {
        return std::nullopt;
    }
    const auto yearNumber = Digits(text, 0, 4);
    const auto monthNumber = Digits(text, 5, 2);
    const auto dayNumber = Digits(text, 8, 2);
    const auto hours = Digits(text, 11, 2);
    const auto minutes = Digits(text, 14, 2);
    const auto secondsNumber = Digits(text, 17, 2);
    const auto offset = ZoneOffset(text.substr(kLocalLength));
    if (!yearNumber || !monthNumber || !dayNumber || !hours || !minutes || !secondsNumber || !offset) {
        return std::nullopt;
    }
    const year_month_day date {year(*yearNumber), month(static_cast<unsigned>(*monthNumber)),
        day(static_cast<unsigned>(*dayNumber))};
    // ok() turns down dates such as 30 February before they are converted to days. A leap second,
    // written as 60, is refused too.
    if (!date.ok() || *hours > 23 || *minutes > 59 || *secondsNumber > 59) {
        return std::nullopt;
    }
    const std::int64_t dayStart = sys_seconds(sys_days(date)).time_since_epoch().count();
    // The text holds local time, which is UTC plus the offset, so the offset is taken away:
    // 22:06:38+02:00 becomes 20:06:38 UTC.
    const std::int64_t moment
        = dayStart + *hours * kSecondsPerHour + *minutes * kSecondsPerMinute + *secondsNumber - *offset;
    // An offset can carry a moment of the years 0 or 9999 over their edge, where UTC has no
    // four-digit year for it.
    if (moment < FirstMoment() || moment > LastMoment()) {
        return std::nullopt;
    }
    return moment;
}

} // namespace tumsvaldis
