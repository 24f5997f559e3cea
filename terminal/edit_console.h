// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_line/charset.h"
#include "terminal/console.h"

#include <clocale>
#include <functional>

namespace tumsvaldis::terminal {

// A terminal: lines read with line editing and a history of this session's answers (libedit),
// each behind a prompt.
class EditConsole final : public Console {
public:
    // stop: readable once the game is to end, or -1; width: the columns to wrap lines at, 0 for none.
    EditConsole(int stop, const Charset& charset, std::function<std::size_t()> width);
    EditConsole(const EditConsole&) = delete;
    EditConsole& operator=(const EditConsole&) = delete;
    ~EditConsole() override;

    void WriteLine(std::string_view line) override;
    std::optional<std::string> ReadLine(std::string_view question) override;
    std::optional<std::string> ReadAtPrompt(std::string_view prompt) override;
    bool Acknowledge() override;
    bool OutputClosed() const override { return outputClosed_; }

private:
    std::optional<std::string> Read(const std::string& prompt);
    char* ReadInLocale(const std::string& prompt) const;
    bool StopRequested() const;

    int stop_;
    const Charset& charset_;
    std::function<std::size_t()> width_;
    // For the plain C locale's input; null when the system lacks it.
    locale_t utf8_;
    bool outputClosed_ = false;
};

} // namespace tumsvaldis::terminal
