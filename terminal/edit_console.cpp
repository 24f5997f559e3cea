// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_console.h"

#include "terminal/descriptor_lines.h"
#include "terminal/line_wrap.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <editline/readline.h>
#include <memory>
#include <unistd.h>
#include <utility>

namespace tumsvaldis::terminal {

namespace {

constexpr std::string_view kEnterPrompt = "[Enter] ";

// readline hands over lines it has allocated with malloc.
struct FreeLine {
    void operator()(char* line) const { std::free(line); } // NOLINT(cppcoreguidelines-no-malloc)
};

// What ends readline's wait for a key: readline's character source cannot carry it.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
int stopDescriptor = -1;
// Whether bytes that are no character were dropped from the line being read.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
bool bytesDropped = false;

// The next byte typed; false at the end of input, and once the game is to end.
bool NextByte(char& byte)
{
    while (WaitForInput(STDIN_FILENO, stopDescriptor)) {
        const ssize_t count = read(STDIN_FILENO, &byte, 1);
        if (count == 1) {
            return true;
        }
        if (count == 0 || errno != EINTR) {
            return false;
        }
    }
    return false;
}

// readline's character source: the next character typed, in the locale's character set, as a wide
// character; EOF at the end of input and once the game is to end, which ends readline's line.
// Bytes that are no character are dropped, as libedit's own source drops them.
int NextCharacter(FILE* /*stream*/)
{
    std::string bytes;
    char byte = 0;
    while (bytes.size() < MB_LEN_MAX && NextByte(byte)) {
        bytes += byte;
        std::mbstate_t state {};
        wchar_t character = 0;
        const std::size_t length = std::mbrtowc(&character, bytes.data(), bytes.size(), &state);
        if (length == static_cast<std::size_t>(-1)) {
            // The last byte may start the next character.
            bytes.erase(0, bytes.size() - 1);
            state = {};
            bytesDropped = true;
            if (std::mbrtowc(&character, bytes.data(), 1, &state) == static_cast<std::size_t>(-1)) {
                bytes.clear();
            }
        } else if (length != static_cast<std::size_t>(-2)) {
            return static_cast<int>(character);
        }
    }
    return EOF;
}

} // namespace

EditConsole::EditConsole(int stop, const Charset& charset, std::function<std::size_t()> width)
    : stop_(stop)
    , charset_(charset)
    , width_(std::move(width))
    , utf8_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr))
{
    stopDescriptor = stop;
    rl_getc_function = NextCharacter;
}

EditConsole::~EditConsole()
{
    if (utf8_ != nullptr) {
        freelocale(utf8_);
    }
}

void EditConsole::WriteLine(std::string_view line)
{
    for (const std::string& part : WrapLine(line, width_())) {
        const std::string shown = charset_.ToTerminal(part) + '\n';
        std::fwrite(shown.data(), 1, shown.size(), stdout);
    }
    outputClosed_ = std::fflush(stdout) != 0 || outputClosed_;
}

std::optional<std::string> EditConsole::ReadLine(std::string_view question)
{
    return Read(charset_.ToTerminal(question) + " ");
}

std::optional<std::string> EditConsole::ReadAtPrompt(std::string_view prompt) { return ReadLine(prompt); }

// In the plain C locale the terminal's UTF-8 is read as UTF-8: readline decodes it, and hands the
// line over, in the C.UTF-8 locale for as long as it reads.
char* EditConsole::ReadInLocale(const std::string& prompt) const
{
    if (!charset_.Utf8InputInPlainLocale() || utf8_ == nullptr) {
        return readline(prompt.c_str());
    }
    const locale_t previous = uselocale(utf8_);
    char* line = readline(prompt.c_str());
    uselocale(previous);
    return line;
}

bool EditConsole::Acknowledge() { return Read(std::string(kEnterPrompt)).has_value(); }

std::optional<std::string> EditConsole::Read(const std::string& prompt)
{
    if (outputClosed_ || IsReadable(stop_)) {
        return std::nullopt;
    }
    bytesDropped = false;
    const std::unique_ptr<char, FreeLine> line(ReadInLocale(prompt));
    outputClosed_ = std::ferror(stdout) != 0 || outputClosed_;
    if (!line || outputClosed_ || IsReadable(stop_)) {
        // The cursor stands after the prompt; what follows starts on a line of its own.
        std::fputc('\n', stdout);
        return std::nullopt;
    }
    if (bytesDropped && charset_.Utf8InputInPlainLocale()) {
        WriteLine(Charset::UnreadableNotice());
        return Read(prompt);
    }
    std::string text(line.get());
    if (text.size() > kLineBound) {
        text.resize(kLineBound);
        WriteLine(LineCutNotice());
    }
    if (!text.empty()) {
        add_history(text.c_str());
    }
    return charset_.FromTerminal(text);
}

} // namespace tumsvaldis::terminal
