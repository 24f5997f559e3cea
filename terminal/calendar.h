// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_line/charset.h"
#include "game/shell.h"

#include <cstdint>
#include <string>

namespace tumsvaldis::terminal {

// Today, with the month's and the weekday's names in the language of the player's locale.
CalendarDay SystemToday(const Charset& charset);

// A moment, in seconds since the Unix epoch, in local time with the year: "2026-12-16 22:06".
std::string LocalTimeText(std::int64_t seconds);

} // namespace tumsvaldis::terminal
