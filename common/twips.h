// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumsvaldis {

// Window geometry is drawn in twips, 1440 to the inch: 15 to the pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

} // namespace tumsvaldis
