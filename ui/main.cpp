#include "artwork.h"
#include "game/clock_random.h"
#include "game/directory_store.h"
#include "window_shell.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tumsvaldis"));
    QApplication::setApplicationVersion(QStringLiteral(TUMSVALDIS_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tumsvaldis"));
    QApplication::setWindowIcon(tumsvaldis::ui::WindowIcon());
    // The game ends when no window is loaded, hidden ones included; the shell decides that.
    QApplication::setQuitOnLastWindowClosed(false);

    tumsvaldis::ClockRandom random;
    // The game keeps its data files in the folder it is started in.
    tumsvaldis::DirectoryStore files(".");
    tumsvaldis::ui::WindowShell shell(random, files, [] { QCoreApplication::exit(0); });
    shell.ShowMainWindow();
    return QApplication::exec();
}
