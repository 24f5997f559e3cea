// SPDX-License-Identifier: GPL-3.0-or-later
// The window game run as its program runs it (RunGame), over the files of the folder it is
// started in, on the offscreen platform: its first game is put at the season's last day and given
// the crime that wins it with 5 points, and once the outcome's message box waits, the program says
// so on stdout. The draws are scripted; one more than the script holds aborts the program.
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "tests/support/career_position.h"
#include "tests/support/scripted_random.h"
#include "ui/windows/run_game.h"
#include "ui/windows/window_shell.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>
#include <iostream>

using namespace tumsvaldis;

namespace {

// Says, once, the title of the first message box that waits for the player.
void SayWhenAMessageWaits(QObject* owner)
{
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            poll->stop();
            std::cout << "waiting: " << box->windowTitle().toStdString() << std::endl;
        }
    });
    poll->start(10);
}

} // namespace

int main(int argc, char* argv[])
{
    const QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    testing::ScriptedRandom random([](const char* what) {
        std::cerr << what << '\n';
        std::abort();
    });
    // The two opening rolls; the crime's success, and the roll after it.
    random.Queue({40, 57, 100, 77});
    DirectoryStore files(".", WrittenDataFiles());
    ui::WindowShell shell(
        random, files, [] { QCoreApplication::exit(0); }, [] { return HelpOpening::NoViewer; });
    QTimer::singleShot(0, &shell, [&shell] {
        CareerPosition::Of(*shell.Game()).Diena.Set(150);
        SayWhenAMessageWaits(&shell);
        shell.GameSession().CommitCrime();
    });
    return ui::RunGame(shell);
}
