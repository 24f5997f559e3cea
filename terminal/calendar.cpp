#include "calendar.h"

#include <array>
#include <ctime>

namespace tumsvaldis::terminal {

namespace {

std::string Formatted(const char* format, const std::tm& date)
{
    std::array<char, 128> text {};
    const std::size_t length = std::strftime(text.data(), text.size(), format, &date);
    return {text.data(), length};
}

} // namespace

CalendarDay SystemToday(const Charset& charset)
{
    const std::time_t now = std::time(nullptr);
    std::tm date {};
    localtime_r(&now, &date);
    return {date.tm_mday, charset.FromTerminal(Formatted("%B", date)),
        charset.FromTerminal(Formatted("%A", date))};
}

} // namespace tumsvaldis::terminal
