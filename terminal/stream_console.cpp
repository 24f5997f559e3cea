// SPDX-License-Identifier: GPL-3.0-or-later
#include "stream_console.h"

#include "line_wrap.h"

#include <string>
#include <utility>

namespace tumsvaldis::terminal {

StreamConsole::StreamConsole(
    int input, int stop, std::ostream& out, const Charset& charset, std::function<std::size_t()> width)
    : in_(input, stop)
    , out_(out)
    , charset_(charset)
    , width_(std::move(width))
{ }

void StreamConsole::WriteLine(std::string_view line)
{
    // The width is asked anew for each line, so a changed one counts from the next line on.
    // Wrapping comes before the conversion because WrapLine counts UTF-8 characters.
    for (const std::string& part : WrapLine(line, width_())) {
        out_ << charset_.ToTerminal(part) << '\n';
    }
}

std::optional<std::string> StreamConsole::ReadLine(std::string_view question)
{
    while (true) {
        if (!question.empty()) {
            WriteLine(question);
        }
        // Whoever reads the output sees everything before the game waits.
        out_.flush();
        // Checked after the flush, since a failed write of buffered text may show only then.
        if (OutputClosed()) {
            return std::nullopt;
        }
        auto line = in_.Next();
        if (!line) {
            return std::nullopt;
        }
        if (line->cut) {
            // The notice does not end the turn: the text that was kept still goes on as the
            // answer.
            WriteLine(LineCutNotice());
        }
        std::string& text = line->text;
        // Lines ending in "\r\n" would otherwise leave the "\r" in the answer.
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        if (charset_.Readable(text)) {
            return charset_.FromTerminal(text);
        }
        // The loop then puts the question again and reads the next line, so an unreadable line is
        // never returned.
        WriteLine(Charset::UnreadableNotice());
    }
}

// The empty question makes ReadLine write none, so the prompt does not appear in the output.
std::optional<std::string> StreamConsole::ReadAtPrompt(std::string_view /*prompt*/) { return ReadLine({}); }

// Any line stands for Enter: scripts answer every message with one.
bool StreamConsole::Acknowledge() { return ReadLine({}).has_value(); }

} // namespace tumsvaldis::terminal
