#include "ui/windows/box_filters.h"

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

} // namespace tumsvaldis::ui
