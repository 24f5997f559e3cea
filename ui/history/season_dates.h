// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace tumsvaldis::ui {

// When a season ended, given in seconds since the Unix epoch, as the locale's time settings
// (LC_TIME) write a short date and time, always with the whole year: "16.12.2026 20:05".
QString SeasonEnded(std::int64_t endedAt);

// SeasonEnded's pattern, made once for many seasons from the locale's settings at the time.
class SeasonEndFormat {
public:
    SeasonEndFormat();
    QString Of(std::int64_t endedAt) const;

private:
    QLocale locale_;
    QString pattern_;
};

// The day alone, with the whole year.
QString SeasonDay(std::int64_t endedAt);

} // namespace tumsvaldis::ui
