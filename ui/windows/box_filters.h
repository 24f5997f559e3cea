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

// A name box's text split into what the game's files can hold and the letters they can't: the
// files are in Windows-1257, and a letter outside it would be saved as "?".
struct StorableSplit {
    QString kept;
    // Each refused letter once, in the order met.
    QString refused;
};
StorableSplit SplitStorable(const QString& text);

// What a name box tells the player when it refuses letters.
QString RefusalNote(const QString& refused);

} // namespace tumsvaldis::ui
