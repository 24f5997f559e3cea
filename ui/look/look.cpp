#include "ui/look/look.h"

#include "common/typefaces.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace tumsvaldis::ui {

QFont GameFont(TextSize size, bool italic)
{
    QFont font;
    font.setFamilies({QString::fromLatin1(kGameTypeface), QString::fromLatin1(kGameTypefaceStandIn)});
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

void ShowFocusAtOnce(QWidget& window) { window.setAttribute(Qt::WA_KeyboardFocusChange); }

void CentreOn(QWidget& window, const QWidget* owner)
{
    const QRect area
        = owner != nullptr ? owner->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    window.move(area.center() - window.rect().center());
}

} // namespace tumsvaldis::ui
