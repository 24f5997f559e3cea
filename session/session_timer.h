// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <chrono>

namespace tumsvaldis {

// The two one-shot timers of a session. The session arms them; the front end runs each once its
// delay has passed.
enum class SessionTimer {
    // The main window's Timer1, armed by the closing arrest question: one more offer roll.
    DeferredRoll,
    // The profile form's Timer1, armed as the form opens: the finished game ends.
    PreviousGameEnd,
};

// Both timers in the order they fall due when armed by the same answer: the roll before the end.
inline constexpr std::array kSessionTimers {SessionTimer::DeferredRoll, SessionTimer::PreviousGameEnd};

constexpr std::chrono::milliseconds DelayOf(SessionTimer timer)
{
    return timer == SessionTimer::DeferredRoll ? std::chrono::milliseconds(1)
                                               : std::chrono::milliseconds(100);
}

} // namespace tumsvaldis
