// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/font_setting.h"
#include "controls/ole_colour.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace tumsvaldis::controls {

// The colour on screen: a plain colour as it is, a system colour from the palette.
QColor ToQColor(OleColour colour, const QPalette& palette);

// The font on screen, at a pixel size so that it keeps its size on every screen: 8.25 points are
// 11 pixels, as at 96 dots per inch.
QFont ToQFont(const FontSetting& font);

} // namespace tumsvaldis::controls
