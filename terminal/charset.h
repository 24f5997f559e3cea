#pragma once

#include <clocale>
#include <iconv.h>
#include <string>
#include <string_view>

namespace tumsvaldis::terminal {

// The terminal's character set on one side and the game's UTF-8 text on the other. A character
// the terminal cannot show is written as its nearest plain letters where there are some
// ("ļ" as "l"), else as "?"; a byte that is no character of the terminal's set reads as U+FFFD.
class Charset {
public:
    // codeset: a name iconv knows, as nl_langinfo(CODESET) gives it.
    explicit Charset(const std::string& codeset);
    Charset(const Charset&) = delete;
    Charset& operator=(const Charset&) = delete;
    ~Charset();

    std::string ToTerminal(std::string_view utf8) const;
    std::string FromTerminal(std::string_view bytes) const;

private:
    // Both stay closed when the terminal speaks UTF-8, or when iconv does not know its set.
    iconv_t out_;
    iconv_t in_;
    // The nearest plain letters come from the locale's own table; the plain C locale has none for
    // Latvian letters, so there the C.UTF-8 locale's table is borrowed. Null: the locale's own.
    locale_t letters_;
};

} // namespace tumsvaldis::terminal
