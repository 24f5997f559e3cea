// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <csignal>

namespace tumsvaldis {

// The signals that ask the program to end: kill's own, a closed terminal or the desktop's log-out,
// and Ctrl+C.
inline constexpr std::array kTerminationSignals {SIGTERM, SIGHUP, SIGINT};

// Turns the termination signals into something an event loop can wait for beside its input: each
// signal caught writes its number into a pipe (the self-pipe), and the loop, finding the pipe's
// read end readable, ends the game between two of its steps instead of inside a signal handler.
// While it lives these signals no longer end the program; one that was ignored when it was made
// (nohup) stays ignored. One per program.
class TerminationRequests {
public:
    TerminationRequests();
    TerminationRequests(const TerminationRequests&) = delete;
    TerminationRequests& operator=(const TerminationRequests&) = delete;
    // Gives the signals back their earlier handling.
    ~TerminationRequests();

    // Readable once a request has come, until Caught() has read it.
    int ReadEnd() const { return pipe_[0]; }
    // The signal of the first request, or 0 while none has come.
    int Caught();

private:
    std::array<int, 2> pipe_ {-1, -1};
    std::array<struct sigaction, kTerminationSignals.size()> previous_ {};
    int caught_ = 0;
};

// Ends the program as the signal does by default, so that whoever started it sees it ended by that
// signal (a shell, 128 + its number).
[[noreturn]] void EndAsKilledBy(int signal);

} // namespace tumsvaldis
