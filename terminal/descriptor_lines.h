// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace tumsvaldis::terminal {

// The most of one input line the game takes, in bytes.
inline constexpr std::size_t kLineBound = 4096;

// What the player is told when a line was longer than the game takes.
std::string LineCutNotice();

// Whether the descriptor can be read without waiting, or has ended; false for -1.
bool IsReadable(int descriptor);

// Waits until `input` can be read or has ended; false when `stop` is readable first (-1: no stop).
bool WaitForInput(int input, int stop);

// Lines from a file descriptor, each without its line end and at most kLineBound bytes long: the
// rest of a longer line is read and dropped as it comes, so that a line of any length costs no more
// memory than the bound. A wait for input also ends once the descriptor `stop` is readable.
class DescriptorLines {
public:
    struct Line {
        std::string text;
        // The line was longer, and lost what went beyond the bound.
        bool cut = false;

        bool operator==(const Line&) const = default;
    };

    // stop: -1 for none.
    DescriptorLines(int input, int stop);

    // The next line, or nothing at the end of the input, when it cannot be read, or once `stop` is
    // readable (even with lines still waiting). A last line without a line end counts.
    std::optional<Line> Next();

private:
    // Waits for input and reads what has come; false at the end of input, on an error or on stop.
    bool Fill();

    int input_;
    int stop_;
    std::array<char, kLineBound> buffer_ {};
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

} // namespace tumsvaldis::terminal
