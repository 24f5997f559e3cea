/*
 * Cleans what a player types: an age becomes plain number text, and a name loses control
 * characters and the letters the game's files can't hold.
 */
#include "ui/windows/box_filters.h"

#include "encodings/cp1257.h"

#include <cmath>

namespace tumsvaldis::ui {

QString StandardAgeText(const QString& text, const QLocale& locale)
{
    bool isNumber = false;
    const double value = locale.toDouble(text.trimmed(), &isNumber);
    if (!isNumber || !std::isfinite(value)) {
        return {};
    }
    QLocale writer(locale);
    // Otherwise 1000 could come out with a group separator, as "1,000".
    writer.setNumberOptions(QLocale::OmitGroupSeparator);
    const double number = value == 0.0 ? 0.0 : value; // no "-0"
    return writer.toString(number, 'f', QLocale::FloatingPointShortest);
}

QString PrintableText(const QString& text)
{
    QString printable = text;
    printable.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    return printable;
}

StorableSplit SplitStorable(const QString& text)
{
    StorableSplit split;
    // Goes by code points, so a letter stored as a surrogate pair is tested and refused whole.
    for (const char32_t letter : text.toUcs4()) {
        const QString written = QString::fromUcs4(&letter, 1);
        if (Cp1257Holds(letter)) {
            split.kept += written;
        } else if (!split.refused.contains(written)) {
            split.refused += written;
        }
    }
    return split;
}

QString RefusalNote(const QString& refused)
{
    return QStringLiteral("Nevar ierakstīt „%1“: spēles faili to nevar saglabāt.").arg(refused);
}

} // namespace tumsvaldis::ui
