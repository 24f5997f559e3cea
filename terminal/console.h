// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tumsvaldis::terminal {

// Where the game's lines go and the player's answers come from, in UTF-8.
class Console {
public:
    virtual ~Console() = default;

    virtual void WriteLine(std::string_view line) = 0;

    // The next line typed, without its line end, or nothing at the end of input. The input also
    // ends for the game once the output is closed or the program is asked to end. A line longer
    // than kLineBound keeps only its first part, and the player is told. A question is the prompt
    // on a terminal and a line of its own otherwise.
    virtual std::optional<std::string> ReadLine(std::string_view question) = 0;

    // As ReadLine, but the prompt shows on a terminal only: whoever reads a pipe's output gets no
    // line for it.
    virtual std::optional<std::string> ReadAtPrompt(std::string_view prompt) = 0;

    // Waits for Enter, as a message box waits for its OK; false at the end of input.
    virtual bool Acknowledge() = 0;

    // Whether a write has failed because nobody reads the output any more.
    virtual bool OutputClosed() const = 0;
};

} // namespace tumsvaldis::terminal
