// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumsvaldis::ui {

// Tells a player who started the game again that it already plays in this folder.
void TellGameRunsHere();
// Tells the player that the game cannot play in this folder, and why.
void TellFolderUnavailable();

} // namespace tumsvaldis::ui
