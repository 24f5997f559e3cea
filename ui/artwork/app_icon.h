// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace tumsvaldis::ui {

// The window icon's pixel design on a transparent size x size square: every design pixel becomes
// a square block of the largest whole size that fits, so the edges stay sharp, and the picture is
// centred in what is left over.
QImage AppIcon(int size);

} // namespace tumsvaldis::ui
