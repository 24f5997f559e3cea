// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumsvaldis {

// The game's typeface, and the face with its metrics that stands in where it is missing.
inline constexpr const char* kGameTypeface = "Courier New";
inline constexpr const char* kGameTypefaceStandIn = "Liberation Mono";

} // namespace tumsvaldis
