#include "desktop/bring_to_front.h"
#include "desktop/help_viewer.h"
#include "desktop/one_game_per_folder.h"
#include "game/clock_random.h"
#include "game/directory_store.h"
#include "ui/artwork/artwork.h"
#include "ui/windows/main_window.h"
#include "ui/windows/qt_latvian.h"
#include "ui/windows/window_shell.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tumsvaldis"));
    QApplication::setApplicationVersion(QStringLiteral(TUMSVALDIS_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tumsvaldis"));
    QApplication::setWindowIcon(tumsvaldis::ui::WindowIcon());
    tumsvaldis::ui::InstallQtLatvian();
    // The game ends when no window is loaded, hidden ones included; the shell decides that.
    QApplication::setQuitOnLastWindowClosed(false);

    // The game keeps its data files in the folder it is started in, and plays alone there.
    tumsvaldis::desktop::OneGamePerFolder folder(QDir::currentPath());
    if (!folder.MayPlay()) {
        folder.HandOver();
        return 0;
    }

    tumsvaldis::ClockRandom random;
    tumsvaldis::DirectoryStore files(".");
    tumsvaldis::ui::WindowShell shell(
        random, files, [] { QCoreApplication::exit(0); },
        [] { return tumsvaldis::desktop::OpenHelpFile(tumsvaldis::desktop::StartDetached); });
    folder.AnswerKnocksWith([&shell] { tumsvaldis::desktop::BringToFront(shell.frmMain()); });
    shell.Start();
    return QApplication::exec();
}
