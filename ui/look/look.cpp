#include "ui/look/look.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace tumsvaldis::ui {

QFont GameFont(TextSize size, bool italic)
{
    QFont font;
    // Liberation Mono has the metrics of Courier New and stands in where that is missing.
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(static_cast<int>(size));
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

QFont RegularGameFont(TextSize size)
{
    QFont font = GameFont(size);
    font.setBold(false);
    return font;
}

void UseButtonFace(QWidget& window)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

void CentreOn(QWidget& window, const QWidget* owner)
{
    const QRect area
        = owner != nullptr ? owner->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    window.move(area.center() - window.rect().center());
}

} // namespace tumsvaldis::ui
