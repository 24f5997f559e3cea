#pragma once

#include <chrono>

namespace tumsvaldis::ui {

// How long a window that has just come back ignores its access keys: a second quick press meant
// for the window that has just closed arrives within it.
inline constexpr std::chrono::milliseconds kSettleTime {250};

// Whether a press of an access key is the player's deliberate press for a window that came back
// sinceReturn ago: not a key held down and repeating, and not a press in the moment after the
// window came back.
constexpr bool IsDeliberatePress(std::chrono::milliseconds sinceReturn, bool autoRepeat)
{
    return !autoRepeat && sinceReturn >= kSettleTime;
}

} // namespace tumsvaldis::ui
