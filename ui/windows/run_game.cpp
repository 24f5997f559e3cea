// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/run_game.h"

#include "session/termination_request.h"
#include "ui/windows/window_shell.h"

#include <QApplication>
#include <QSocketNotifier>

namespace tumsvaldis::ui {

// Runs the game's event loop while a socket notifier turns a termination request into an orderly
// end of the shell's windows.
int RunGame(WindowShell& shell)
{
    TerminationRequests requests;
    QSocketNotifier watch(requests.ReadEnd(), QSocketNotifier::Read);
    QObject::connect(&watch, &QSocketNotifier::activated, &shell, [&watch, &requests, &shell] {
        // The first request is the one answered.
        watch.setEnabled(false);
        requests.Caught();
        shell.EndOnRequest();
    });
    shell.Start();
    const int status = QApplication::exec();
    // Checked only after the loop has returned, so the signal's default action cannot cut short
    // the closing of the windows.
    if (const int signal = requests.Caught()) {
        EndAsKilledBy(signal);
    }
    return status;
}

} // namespace tumsvaldis::ui
