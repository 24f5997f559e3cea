// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tumsvaldis::desktop {

// Shows the program's open windows above all others, minimised ones restored, and gives the focus
// to the one that waits for an answer, else to the preferred window when it is open, else to any
// open one.
void BringToFront(QWidget* preferred);

} // namespace tumsvaldis::desktop
