// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace tumsvaldis::ui {

// How long a window that has just come to the front ignores its guarded keys (the main window the
// keys that press a control, the arrest dialog every key): a second quick press meant for the window that was
// there before arrives within it.
inline constexpr std::chrono::milliseconds kSettleTime {250};

// Whether a press of a guarded key is the player's deliberate press for a window that came to the
// front sinceReturn ago: not a key held down and repeating, and not a press in the moment after the
// window came to the front.
constexpr bool IsDeliberatePress(std::chrono::milliseconds sinceReturn, bool autoRepeat)
{
    return !autoRepeat && sinceReturn >= kSettleTime;
}

} // namespace tumsvaldis::ui
