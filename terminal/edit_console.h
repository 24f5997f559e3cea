#pragma once

#include "terminal/charset.h"
#include "terminal/console.h"

namespace tumsvaldis::terminal {

// A terminal: lines read with line editing and a history of this session's answers (libedit),
// each behind a prompt.
class EditConsole final : public Console {
public:
    explicit EditConsole(const Charset& charset);

    void WriteLine(std::string_view line) override;
    std::optional<std::string> ReadLine(std::string_view question) override;
    bool Acknowledge() override;

private:
    std::optional<std::string> Read(const std::string& prompt);

    const Charset& charset_;
};

} // namespace tumsvaldis::terminal
