#pragma once

#include "terminal/charset.h"
#include "terminal/console.h"

#include <istream>
#include <ostream>

namespace tumsvaldis::terminal {

// Plain lines in and out, for input from a pipe or a file: no prompt, no line editing.
class StreamConsole final : public Console {
public:
    StreamConsole(std::istream& in, std::ostream& out, const Charset& charset);

    void WriteLine(std::string_view line) override;
    std::optional<std::string> ReadLine(std::string_view question) override;
    bool Acknowledge() override;

private:
    std::istream& in_;
    std::ostream& out_;
    const Charset& charset_;
};

} // namespace tumsvaldis::terminal
