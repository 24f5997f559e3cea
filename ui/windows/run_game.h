// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumsvaldis::ui {

class WindowShell;

// Starts the shell's game and runs the event loop until the program ends; returns the loop's exit
// status. A termination request (a signal of kTerminationSignals) ends the game as
// WindowShell::EndOnRequest does, and then the program as that signal does by default.
int RunGame(WindowShell& shell);

} // namespace tumsvaldis::ui
