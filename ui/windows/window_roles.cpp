// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/window_roles.h"

#include "ui/access/spoken_notice.h"
#include "ui/windows/about_box.h"
#include "ui/windows/arrest_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/profile_dialog.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <mutex>

namespace tumsvaldis::ui {

namespace {

// Gives the game's windows their accessible roles: a factory registered once with Qt recognises an
// object by its class, and answers with the window role for the main window and the dialog role
// for the arrest, profile and about ones.
QAccessibleInterface* WindowRole(const QString& /*className*/, QObject* object)
{
    if (auto* main = qobject_cast<MainWindow*>(object)) {
        return new QAccessibleWidget(main, QAccessible::Window);
    }
    if (qobject_cast<ArrestDialog*>(object) != nullptr || qobject_cast<ProfileDialog*>(object) != nullptr
        || qobject_cast<AboutBox*>(object) != nullptr) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    }
    // Null leaves the object to Qt's other factories, so ordinary widgets keep their usual roles.
    return nullptr;
}

} // namespace

void InstallWindowRoles()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(WindowRole); });
    InstallSpokenNoticeRole();
}

} // namespace tumsvaldis::ui
