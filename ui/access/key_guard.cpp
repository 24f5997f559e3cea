// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/key_guard.h"

#include "ui/access/access_key_rule.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tumsvaldis::ui {

std::chrono::milliseconds SteadyTime()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

KeyGuard::KeyGuard(QWidget& window, GuardedKeys keys, GuardClock clock)
    : QObject(&window)
    , window_(window)
    , keys_(keys)
    , clock_(std::move(clock))
    , cameToFront_(clock_())
{
    // A key goes to the widget that has the focus, so the guard listens where every key passes.
    qApp->installEventFilter(this);
}

bool KeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::WindowActivate) {
        cameToFront_ = clock_();
        return false;
    }
    // A shortcut fires on the shortcut-override event that comes before the key press; accepting
    // that event turns it into an ordinary key press, which is then dropped as well.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (!Guards(watched, *key) || IsDeliberatePress(clock_() - cameToFront_, key->isAutoRepeat())) {
        return false;
    }
    key->accept();
    return true;
}

namespace {

bool PressesAControl(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return key.modifiers().testFlag(Qt::AltModifier);
    }
}

} // namespace

bool KeyGuard::Guards(QObject* watched, const QKeyEvent& key) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) {
        return false;
    }
    return keys_ == GuardedKeys::All || PressesAControl(key);
}

} // namespace tumsvaldis::ui
