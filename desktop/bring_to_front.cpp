// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/bring_to_front.h"

#include <QApplication>
#include <QWidget>

namespace tumsvaldis::desktop {

namespace {

// Popups and tooltips are top-level widgets to Qt too, so isWindow() alone would let them through.
bool IsOpenWindow(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip;
}

QWidget* FocusTarget(QWidget* preferred, const QList<QWidget*>& open)
{
    // A modal dialog blocks input to the windows behind it, so it goes before the preferred one.
    if (QWidget* waiting = QApplication::activeModalWidget()) {
        return waiting;
    }
    if (preferred != nullptr && open.contains(preferred)) {
        return preferred;
    }
    return open.isEmpty() ? nullptr : open.front();
}

} // namespace

void BringToFront(QWidget* preferred)
{
    QList<QWidget*> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (IsOpenWindow(window)) {
            open.append(window);
        }
    }
    for (QWidget* window : open) {
        // Clears the minimised bit alone; a maximised or full-screen window stays so.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
    }
    if (QWidget* target = FocusTarget(preferred, open)) {
        // Raised once more, because the loop leaves the last window of the list on top.
        target->raise();
        target->activateWindow();
    }
}

} // namespace tumsvaldis::desktop
