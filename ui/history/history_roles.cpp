// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/history_roles.h"

#include "ui/history/charts/chart_sheet.h"
#include "ui/history/history_window.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <mutex>

namespace tumsvaldis::ui {

namespace {

// Tells Qt's accessibility which role a history widget has, through a factory that goes by the
// object's type. Null for any other object leaves it to Qt's other factories.
QAccessibleInterface* HistoryRole(const QString& /*className*/, QObject* object)
{
    if (auto* chart = qobject_cast<ChartSheet*>(object)) {
        return new QAccessibleWidget(chart, QAccessible::Chart);
    }
    if (auto* window = qobject_cast<HistoryWindow*>(object)) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void InstallHistoryRoles()
{
    // Each HistoryWindow's constructor calls this, and the flag keeps it to one installation per
    // process.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(HistoryRole); });
}

} // namespace tumsvaldis::ui
