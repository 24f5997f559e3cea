#include "stream_console.h"

#include <string>

namespace tumsvaldis::terminal {

StreamConsole::StreamConsole(std::istream& in, std::ostream& out, const Charset& charset)
    : in_(in)
    , out_(out)
    , charset_(charset)
{ }

void StreamConsole::WriteLine(std::string_view line) { out_ << charset_.ToTerminal(line) << '\n'; }

std::optional<std::string> StreamConsole::ReadLine(std::string_view question)
{
    if (!question.empty()) {
        WriteLine(question);
    }
    // Whoever reads the output sees everything before the game waits.
    out_.flush();
    std::string line;
    if (!std::getline(in_, line)) {
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return charset_.FromTerminal(line);
}

// Any line stands for Enter: scripts answer every message with one.
bool StreamConsole::Acknowledge() { return ReadLine({}).has_value(); }

} // namespace tumsvaldis::terminal
