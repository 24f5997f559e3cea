// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tumsvaldis::controls {

// A colour as the game's settings store it: a plain colour 0x00BBGGRR, or, with the top bit set,
// one of the system's colours by its index in the lowest byte.
using OleColour = std::uint32_t;

constexpr OleColour kSystemColourFlag = 0x80000000;

namespace system_colour {
constexpr OleColour kWindowText = 0x80000008;
constexpr OleColour kHighlight = 0x8000000D;
constexpr OleColour kButtonFace = 0x8000000F;
constexpr OleColour kButtonText = 0x80000012;
} // namespace system_colour

constexpr bool IsSystemColour(OleColour colour) { return (colour & kSystemColourFlag) != 0; }

} // namespace tumsvaldis::controls
