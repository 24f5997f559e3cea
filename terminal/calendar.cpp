// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar.h"

#include <array>
#include <ctime>

namespace tumsvaldis::terminal {

namespace {

std::string Formatted(const char* format, const std::tm& date)
{
    std::array<char, 128> text {};
    // strftime returns 0 when the result does not fit in the 128 bytes, so the text is then empty.
    const std::size_t length = std::strftime(text.data(), text.size(), format, &date);
    return {text.data(), length};
}

} // namespace

CalendarDay SystemToday(const Charset& charset)
{
    const std::time_t now = std::time(nullptr);
    std::tm date {};
    localtime_r(&now, &date);
    // strftime gives the names in the locale's character set, so they are converted to UTF-8 here;
    // the numeric format in LocalTimeText needs no such step.
    return {date.tm_mday, charset.FromTerminal(Formatted("%B", date)),
        charset.FromTerminal(Formatted("%A", date))};
}

std::string LocalTimeText(std::int64_t seconds)
{
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm date {};
    localtime_r(&moment, &date);
    return Formatted("%Y-%m-%d %H:%M", date);
}

} // namespace tumsvaldis::terminal
