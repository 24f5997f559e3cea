// Writes the application icon for the desktop's icon theme at every size the theme wants, as
// FOLDER/<size>x<size>/apps/tumsvaldis.png.
#include "ui/artwork/app_icon.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const int size : tumsvaldis::ui::kAppIconSizes) {
        const QString apps = QStringLiteral("%1x%1/apps").arg(size);
        if (!folder.mkpath(apps)
            || !tumsvaldis::ui::AppIcon(size).save(folder.filePath(apps + "/tumsvaldis.png"))) {
            return 1;
        }
    }
    return 0;
}
