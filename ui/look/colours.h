// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace tumsvaldis::ui {

// The colours of the game's values: static captions and lines black, the player's figures and the
// offer navy, the date and the leader's points dark red, the rank and the leader's name dark green.
inline const QColor kBlack {0, 0, 0};
inline const QColor kNavy {0, 0, 64};
inline const QColor kDarkRed {128, 0, 0};
inline const QColor kDarkGreen {0, 64, 0};

} // namespace tumsvaldis::ui
