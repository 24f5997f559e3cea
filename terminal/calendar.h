#pragma once

#include "game/shell.h"
#include "terminal/charset.h"

namespace tumsvaldis::terminal {

// Today, with the month's and the weekday's names in the language of the player's locale.
CalendarDay SystemToday(const Charset& charset);

} // namespace tumsvaldis::terminal
