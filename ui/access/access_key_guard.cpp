#include "ui/access/access_key_guard.h"

#include "ui/access/access_key_rule.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <chrono>

namespace tumsvaldis::ui {

AccessKeyGuard::AccessKeyGuard(QWidget& window)
    : QObject(&window)
    , window_(window)
{
    sinceReturn_.start();
    // A key goes to the widget that has the focus, so the guard listens where every key passes.
    qApp->installEventFilter(this);
}

bool AccessKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::WindowActivate) {
        sinceReturn_.restart();
        return false;
    }
    // A shortcut fires on the shortcut-override event that comes before the key press; accepting
    // that event turns it into an ordinary key press, which is then dropped as well.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->modifiers().testFlag(Qt::AltModifier) || !InWindow(watched)) {
        return false;
    }
    const std::chrono::milliseconds sinceReturn {sinceReturn_.elapsed()};
    if (IsDeliberatePress(sinceReturn, key->isAutoRepeat())) {
        return false;
    }
    key->accept();
    return true;
}

bool AccessKeyGuard::InWindow(QObject* object) const
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && widget->window() == &window_;
}

} // namespace tumsvaldis::ui
