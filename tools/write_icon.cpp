// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the application icon for the desktop's icon theme at each size given, as
// FOLDER/<size>x<size>/apps/tumsvaldis.png.
// Usage: write_icon FOLDER SIZE...
#include "ui/artwork/app_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        return 2;
    }
    const QDir folder(arguments.at(1));
    for (const QString& sizeText : arguments.mid(2)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        const QString apps = QStringLiteral("%1x%1/apps").arg(size);
        if (!isNumber || size <= 0 || !folder.mkpath(apps)
            || !tumsvaldis::ui::AppIcon(size).save(folder.filePath(apps + "/tumsvaldis.png"))) {
            return 1;
        }
    }
    return 0;
}
