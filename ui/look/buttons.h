// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace tumsvaldis::ui {

// A button of the game's windows: the hand pointer, never a default button, and the Enter key
// presses it when it has the focus, as Space does.
QPushButton* MakeButton(const QString& caption, QWidget* parent);

} // namespace tumsvaldis::ui
