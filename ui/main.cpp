#include "artwork.h"
#include "bring_to_front.h"
#include "game/clock_random.h"
#include "game/directory_store.h"
#include "main_window.h"
#include "one_game_per_folder.h"
#include "window_shell.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tumsvaldis"));
    QApplication::setApplicationVersion(QStringLiteral(TUMSVALDIS_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tumsvaldis"));
    QApplication::setWindowIcon(tumsvaldis::ui::WindowIcon());
    // The game ends when no window is loaded, hidden ones included; the shell decides that.
    QApplication::setQuitOnLastWindowClosed(false);

    // The game keeps its data files in the folder it is started in, and plays alone there.
    tumsvaldis::ui::OneGamePerFolder folder(QDir::currentPath());
    if (!folder.MayPlay()) {
        folder.HandOver();
        return 0;
    }

    tumsvaldis::ClockRandom random;
    tumsvaldis::DirectoryStore files(".");
    tumsvaldis::ui::WindowShell shell(random, files, [] { QCoreApplication::exit(0); });
    folder.AnswerKnocksWith([&shell] { tumsvaldis::ui::BringToFront(shell.frmMain()); });
    shell.ShowMainWindow();
    return QApplication::exec();
}
