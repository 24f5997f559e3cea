// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_line/charset.h"
#include "terminal/console.h"
#include "terminal/descriptor_lines.h"

#include <functional>
#include <ostream>

namespace tumsvaldis::terminal {

// Plain lines in and out, for input from a pipe or a file: no prompt, no line editing.
class StreamConsole final : public Console {
public:
    // input: the descriptor the lines come from; stop: readable once the game is to end, or -1;
    // width: the columns to wrap lines at, 0 for none.
    StreamConsole(
        int input, int stop, std::ostream& out, const Charset& charset, std::function<std::size_t()> width);

    void WriteLine(std::string_view line) override;
    std::optional<std::string> ReadLine(std::string_view question) override;
    std::optional<std::string> ReadAtPrompt(std::string_view prompt) override;
    bool Acknowledge() override;
    bool OutputClosed() const override { return out_.fail(); }

private:
    DescriptorLines in_;
    std::ostream& out_;
    const Charset& charset_;
    std::function<std::size_t()> width_;
};

} // namespace tumsvaldis::terminal
