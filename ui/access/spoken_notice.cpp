// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QVariant>

#include <mutex>

namespace tumsvaldis::ui {

SpokenNotice::SpokenNotice(QWidget& window)
    : QWidget(&window)
{
    setObjectName(QStringLiteral("spokenNotice"));
    setFixedSize(0, 0);
    hide();
    window.installEventFilter(this);
}

void SpokenNotice::Say(const QString& text)
{
    hide();
    setAccessibleName(text);
    show();
}

bool SpokenNotice::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        hide();
    }
    return false;
}

bool SayAloud(const QString& text)
{
    // A window that has just been closed can still be the active one for a moment.
    QWidget* window = QApplication::activeWindow();
    if (window == nullptr || !window->isVisible()) {
        return false;
    }
    // The window holds its notice, which goes with it.
    constexpr const char* kNotice = "spokenNotice";
    auto* notice = qobject_cast<SpokenNotice*>(window->property(kNotice).value<QObject*>());
    if (notice == nullptr) {
        notice = new SpokenNotice(*window);
        window->setProperty(kNotice, QVariant::fromValue<QObject*>(notice));
    }
    notice->Say(text);
    return true;
}

namespace {

QAccessibleInterface* NoticeRole(const QString& /*className*/, QObject* object)
{
    auto* notice = qobject_cast<SpokenNotice*>(object);
    return notice == nullptr ? nullptr : new QAccessibleWidget(notice, QAccessible::Notification);
}

} // namespace

void InstallSpokenNoticeRole()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(NoticeRole); });
}

} // namespace tumsvaldis::ui
