// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QSize>

class QWidget;

namespace tumsvaldis::viewer {

// The game's font, sized in pixels at 96 dots per inch, in points instead, so that it grows with
// the desktop's font DPI as the desktop's own texts do.
QFont InPoints(QFont font);

// A size given in ems of the desktop's font, so that it follows the desktop's font and its DPI; no
// larger than the free area of the widget's screen.
QSize InDesktopEms(QSizeF ems, const QWidget& widget);

} // namespace tumsvaldis::viewer
