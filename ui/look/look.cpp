// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/look.h"

#include "common/typefaces.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace tumsvaldis::ui {

namespace {

// The typeface where it is installed, else its stand-in: asked for a family that is not installed,
// Qt has fontconfig put together a list of substitutes for each size and style before it settles on
// the stand-in.
QStringList GameFamilies()
{
    static const bool installed = QFontDatabase::hasFamily(QString::fromLatin1(kGameTypeface));
    if (!installed) {
        return {QString::fromLatin1(kGameTypefaceStandIn)};
    }
    return {QString::fromLatin1(kGameTypeface), QString::fromLatin1(kGameTypefaceStandIn)};
}

} // namespace

QFont GameFont(TextSize size, bool italic)
{
    QFont font;
    font.setFamilies(GameFamilies());
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(static_cast<int>(size));
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

QFont Cp1257GameFont(TextSize size, bool italic)
{
    QFont font = GameFont(size, italic);
    font.setStyleStrategy(QFont::NoFontMerging);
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

namespace {

// Qt clears the window's mark of keyboard use whenever the window is shown; the mark is set again
// after that, and each time the window comes to the front.
class FocusShownAtOnce final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return false;
    }
};

} // namespace

void ShowFocusAtOnce(QWidget& window) { window.installEventFilter(new FocusShownAtOnce(&window)); }

void CentreOn(QWidget& window, const QWidget* owner)
{
    const QRect area
        = owner != nullptr ? owner->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    window.move(area.center() - window.rect().center());
}

} // namespace tumsvaldis::ui
