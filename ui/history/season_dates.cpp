// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/season_dates.h"

#include <QDateTime>
#include <QLocale>

namespace tumsvaldis::ui {

namespace {

// The locale's short date, whose year may have only two digits ("dd.MM.yy"), with the year whole.
QString DatePattern(const QLocale& locale)
{
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    if (!pattern.contains(QStringLiteral("yyyy"))) {
        pattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    return pattern;
}

QDateTime LocalTime(std::int64_t endedAt) { return QDateTime::fromSecsSinceEpoch(endedAt); }

} // namespace

SeasonEndFormat::SeasonEndFormat()
    // The system locale keeps the time settings apart from the rest of the environment's.
    : locale_(QLocale::system())
    , pattern_(DatePattern(locale_) + QLatin1Char(' ') + locale_.timeFormat(QLocale::ShortFormat))
{ }

QString SeasonEndFormat::Of(std::int64_t endedAt) const
{
    return locale_.toString(LocalTime(endedAt), pattern_);
}

QString SeasonEnded(std::int64_t endedAt) { return SeasonEndFormat().Of(endedAt); }

QString SeasonDay(std::int64_t endedAt)
{
    const QLocale locale = QLocale::system();
    return locale.toString(LocalTime(endedAt).date(), DatePattern(locale));
}

} // namespace tumsvaldis::ui
