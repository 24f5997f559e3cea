// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <clocale>
#include <iconv.h>
#include <string>
#include <string_view>

namespace tumsvaldis::terminal {

// The terminal's character set on one side and the game's UTF-8 text on the other. A character
// the terminal cannot show is written as its nearest plain letters where there are some
// ("ļ" as "l"), else as "?"; a byte that is no character of the terminal's set reads as U+FFFD.
// The plain C or POSIX locale's set is ASCII, yet terminals send UTF-8 in it: there the input is
// read as UTF-8, and a line that is not valid UTF-8 is not readable.
class Charset {
public:
    // codeset: a name iconv knows, as nl_langinfo(CODESET) gives it.
    explicit Charset(const std::string& codeset);
    Charset(const Charset&) = delete;
    Charset& operator=(const Charset&) = delete;
    ~Charset();

    std::string ToTerminal(std::string_view utf8) const;
    std::string FromTerminal(std::string_view bytes) const;
    bool Readable(std::string_view bytes) const;
    // The input is UTF-8 though the locale's set is ASCII.
    bool Utf8InputInPlainLocale() const { return plainLocale_; }
    // The terminal shows UTF-8, so every character, the block characters of charts too.
    bool ShowsUtf8() const { return utf8_; }
    // What the player is told of a line that is not readable.
    static std::string UnreadableNotice();

private:
    bool utf8_;
    bool plainLocale_;
    // Both stay closed when the terminal speaks UTF-8, or when iconv does not know its set.
    iconv_t out_;
    iconv_t in_;
    // The nearest plain letters come from the locale's own table; the plain C locale has none for
    // Latvian letters, so there the C.UTF-8 locale's table is borrowed. Null: the locale's own.
    locale_t letters_;
};

} // namespace tumsvaldis::terminal
