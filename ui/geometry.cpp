#include "geometry.h"

#include <QStringList>

namespace tumsvaldis::ui {

QFont GameFont(TextSize size, Weight weight, bool italic)
{
    QFont font;
    // Liberation Mono has the metrics of Courier New and stands in where that is missing.
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(static_cast<int>(size));
    font.setBold(weight == Weight::Bold);
    font.setItalic(italic);
    return font;
}

} // namespace tumsvaldis::ui
