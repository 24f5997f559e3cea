// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tumsvaldis::ui {

// F2, the game's read-out key: in this window it says aloud what readOut tells, all of it, as
// often as it is pressed; a key held down says it once.
void AddReadOutKey(QWidget& window, std::function<QString()> readOut);

} // namespace tumsvaldis::ui
