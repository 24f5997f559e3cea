// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_measure.h"

#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <QWidget>

namespace tumsvaldis::viewer {

namespace {

// Converts sizes into ones that follow the desktop's font and DPI.
constexpr double kPointsPerInch = 72.0;
constexpr double kStandardDpi = 96.0;

} // namespace

QFont InPoints(QFont font)
{
    // A font sized in points reports a pixel size of -1 and is returned unchanged; one of 16
    // pixels becomes 16 * 72 / 96 = 12 points.
    if (font.pixelSize() > 0) {
        font.setPointSizeF(font.pixelSize() * kPointsPerInch / kStandardDpi);
    }
    return font;
}

QSize InDesktopEms(QSizeF ems, const QWidget& widget)
{
    const int em = QFontInfo(QApplication::font()).pixelSize();
    const QSize size = (ems * em).toSize();
    const QScreen* screen = widget.screen();
    return screen == nullptr ? size : size.boundedTo(screen->availableGeometry().size());
}

} // namespace tumsvaldis::viewer
