// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_wrap.h"

#include "common/whole_number.h"

#include <cstdlib>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tumsvaldis::terminal {

namespace {

constexpr char kEscape = '\x1B';

// In UTF-8 a character's later bytes have the form 10xxxxxx, so counting the other bytes counts
// characters. "ā" is C4 81: C4 counts, 81 does not, which makes one column.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

// The columns the text takes: its characters, less the colour sequences ("\x1B[...m").
std::size_t Columns(std::string_view text)
{
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kEscape) {
            const std::size_t end = text.find('m', i);
            if (end == std::string_view::npos) {
                // A sequence with no closing "m" takes the rest of the text with it, so nothing
                // after it counts.
                break;
            }
            i = end;
        } else if (StartsCharacter(text[i])) {
            ++columns;
        }
    }
    return columns;
}

// Splits at every single space, so a run of spaces gives empty words: "a  b" becomes "a", "", "b".
// Joining them with one space each restores the run. The words are views into the line and must
// not outlive it.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t space = line.find(' '); space != std::string_view::npos; space = line.find(' ', start)) {
        words.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    words.push_back(line.substr(start));
    return words;
}

// A number that the environment sets, as COLUMNS and LINES; 0 when it sets none.
std::size_t SizeSetting(const char* name)
{
    const char* setting = std::getenv(name);
    if (setting == nullptr) {
        return 0;
    }
    return WholeNumber<std::size_t>(setting).value_or(0);
}

} // namespace

std::vector<std::string> WrapLine(std::string_view line, std::size_t width)
{
    if (width == 0 || Columns(line) <= width) {
        return {std::string(line)};
    }
    std::vector<std::string> lines;
    std::string current;
    // An empty `current` cannot tell whether a word was taken, since an indented line begins with
    // empty words. The flag lets those be joined like others, so the indentation stays on the
    // first line.
    bool started = false;
    // The 1 in the sum is the joining space. At width 5, "ab cd ef" joins "ab" and "cd" (2 + 1 + 2
    // = 5), then breaks before "ef" (5 + 1 + 2 = 8). An empty word that no longer fits is dropped.
    for (const std::string_view word : Words(line)) {
        if (!started) {
            current = word;
            started = true;
        } else if (Columns(current) + 1 + Columns(word) <= width) {
            current += ' ';
            current += word;
        } else if (!word.empty()) {
            // Spaces at a break go with it: the next line starts with its word.
            current.erase(current.find_last_not_of(' ') + 1);
            lines.push_back(std::move(current));
            current = word;
        }
    }
    lines.push_back(std::move(current));
    return lines;
}

std::size_t OutputWidth(int output)
{
    winsize size {};
    // A terminal may report 0 columns when its size is not known; the setting decides then too.
    if (isatty(output) != 0 && ioctl(output, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return SizeSetting("COLUMNS");
}

std::size_t OutputHeight(int output)
{
    winsize size {};
    if (isatty(output) != 0 && ioctl(output, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) {
        return size.ws_row;
    }
    return SizeSetting("LINES");
}

} // namespace tumsvaldis::terminal
