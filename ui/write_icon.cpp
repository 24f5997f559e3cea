// Writes the window icon as a PNG file for the desktop's application menu.
#include "artwork.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        return 2;
    }
    constexpr int kIconSize = 16;
    return tumsvaldis::ui::WindowIcon().pixmap(kIconSize, kIconSize).save(QString::fromLocal8Bit(argv[1]))
        ? 0
        : 1;
}
