#pragma once

#include <QImage>

#include <array>

namespace tumsvaldis::ui {

// The sizes, in pixels, at which the desktop's icon theme gets the application icon.
inline constexpr std::array kAppIconSizes {16, 24, 32, 48, 64, 128, 256};

// The window icon's pixel design on a transparent size x size square: every design pixel becomes
// a square block of the largest whole size that fits, so the edges stay sharp, and the picture is
// centred in what is left over.
QImage AppIcon(int size);

} // namespace tumsvaldis::ui
