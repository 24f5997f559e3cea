#pragma once

#include <QLocale>
#include <QString>

namespace tumsvaldis::ui {

// The age box's text rewritten as the standard text of the number it holds by the locale's rules
// (05 -> 5, +7 -> 7, 1e2 -> 100, "7." -> 7), or the empty text when it holds no number.
QString StandardAgeText(const QString& text, const QLocale& locale);

// The text without control characters. A line break pasted into a name would otherwise split the
// profile or leader file line it is saved in, and the record would read back wrong.
QString PrintableText(const QString& text);

} // namespace tumsvaldis::ui
