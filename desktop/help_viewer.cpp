#include "desktop/help_viewer.h"

#include <QProcess>

#include <algorithm>
#include <array>

namespace tumsvaldis::desktop {

bool StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool OpenHelpFile(const ProcessStarter& start)
{
    static const std::array kViewers {
        QStringLiteral("hh.exe"), QStringLiteral("xchm"), QStringLiteral("kchmviewer")};
    const QStringList arguments {QStringLiteral("tv.chm")};
    return std::ranges::any_of(kViewers, [&](const QString& viewer) { return start(viewer, arguments); });
}

} // namespace tumsvaldis::desktop
