// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace tumsvaldis::ui {

// When a season ended, given in seconds since the Unix epoch, as the locale's time settings
// (LC_TIME) write a short date and time, always with the whole year: "16.12.2026 20:05".
QString SeasonEnded(std::int64_t endedAt);

// The day alone, with the whole year.
QString SeasonDay(std::int64_t endedAt);

} // namespace tumsvaldis::ui
