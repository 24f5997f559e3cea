#include "edit_console.h"

#include <cstdio>
#include <cstdlib>
#include <editline/readline.h>
#include <memory>

namespace tumsvaldis::terminal {

namespace {

constexpr std::string_view kCommandPrompt = "> ";
constexpr std::string_view kEnterPrompt = "[Enter] ";

// readline hands over lines it has allocated with malloc.
struct FreeLine {
    void operator()(char* line) const { std::free(line); } // NOLINT(cppcoreguidelines-no-malloc)
};

} // namespace

EditConsole::EditConsole(const Charset& charset)
    : charset_(charset)
{ }

void EditConsole::WriteLine(std::string_view line)
{
    const std::string shown = charset_.ToTerminal(line) + '\n';
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fflush(stdout);
}

std::optional<std::string> EditConsole::ReadLine(std::string_view question)
{
    return Read(question.empty() ? std::string(kCommandPrompt) : charset_.ToTerminal(question) + " ");
}

bool EditConsole::Acknowledge() { return Read(std::string(kEnterPrompt)).has_value(); }

std::optional<std::string> EditConsole::Read(const std::string& prompt)
{
    const std::unique_ptr<char, FreeLine> line(readline(prompt.c_str()));
    if (!line) {
        // The cursor stands after the prompt; what follows starts on a line of its own.
        std::fputc('\n', stdout);
        return std::nullopt;
    }
    if (*line != '\0') {
        add_history(line.get());
    }
    return charset_.FromTerminal(line.get());
}

} // namespace tumsvaldis::terminal
