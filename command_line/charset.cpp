// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset.h"

#include "common/plain_text.h"
#include "encodings/utf8.h"
#include "texts/catalogue.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <vector>

namespace tumsvaldis::terminal {

namespace {

// iconv_open's value for failure.
// NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
const auto kClosed = reinterpret_cast<iconv_t>(-1);

bool IsUtf8(std::string codeset)
{
    std::erase(codeset, '-');
    return EqualIgnoringAsciiCase(codeset, "utf8");
}

// The C and POSIX locales' set, as nl_langinfo names it.
bool IsAscii(const std::string& codeset)
{
    return EqualIgnoringAsciiCase(codeset, "ANSI_X3.4-1968") || EqualIgnoringAsciiCase(codeset, "ASCII")
        || EqualIgnoringAsciiCase(codeset, "US-ASCII");
}

iconv_t Open(const std::string& to, const std::string& from, bool utf8)
{
    return utf8 ? kClosed : iconv_open(to.c_str(), from.c_str());
}

// Malformed bytes become U+FFFD, so that what goes on is always valid UTF-8.
std::string ValidUtf8(std::string_view text)
{
    std::string valid;
    for (const char32_t character : DecodeUtf8(text)) {
        AppendUtf8(valid, character);
    }
    return valid;
}

// Converts as much as iconv can; what it cannot convert is replaced and stepped over.
std::string Convert(iconv_t converter, std::string_view text, std::string_view replacement, std::size_t step)
{
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::vector<char> input(text.begin(), text.end());
    char* in = input.data();
    std::size_t inLeft = input.size();
    std::string converted;
    std::vector<char> buffer(4 * input.size() + 16);
    while (inLeft > 0) {
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        converted.append(buffer.data(), out);
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) {
            continue;
        }
        converted += replacement;
        // An incomplete or invalid sequence: step over its first byte, or the whole character.
        const std::size_t skipped = std::min(inLeft, errno == EILSEQ ? step : inLeft);
        in += skipped;
        inLeft -= skipped;
    }
    return converted;
}

// The length of the UTF-8 character that starts with this byte.
std::size_t Utf8Length(char first)
{
    const auto byte = static_cast<unsigned char>(first);
    if (byte >= 0xF0) {
        return 4;
    }
    if (byte >= 0xE0) {
        return 3;
    }
    return byte >= 0xC0 ? 2 : 1;
}

locale_t BorrowedLetters()
{
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    if (current != nullptr && std::strcmp(current, "C") != 0 && std::strcmp(current, "POSIX") != 0) {
        return nullptr;
    }
    return newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
}

} // namespace

Charset::Charset(const std::string& codeset)
    : utf8_(IsUtf8(codeset))
    , plainLocale_(IsAscii(codeset))
    , out_(Open(codeset + "//TRANSLIT", "UTF-8", IsUtf8(codeset)))
    , in_(Open("UTF-8", codeset, IsUtf8(codeset) || plainLocale_))
    , letters_(out_ == kClosed ? nullptr : BorrowedLetters())
{ }

Charset::~Charset()
{
    for (iconv_t converter : {out_, in_}) {
        if (converter != kClosed) {
            iconv_close(converter);
        }
    }
    if (letters_ != nullptr) {
        freelocale(letters_);
    }
}

std::string Charset::ToTerminal(std::string_view utf8) const
{
    std::string valid = ValidUtf8(utf8);
    if (out_ == kClosed) {
        return valid;
    }
    const locale_t previous = letters_ != nullptr ? uselocale(letters_) : nullptr;
    std::string converted;
    std::size_t start = 0;
    // Character by character, so that one that cannot be shown costs only itself.
    while (start < valid.size()) {
        const std::size_t length = Utf8Length(valid[start]);
        converted += Convert(out_, std::string_view(valid).substr(start, length), "?", length);
        start += length;
    }
    if (previous != nullptr) {
        uselocale(previous);
    }
    return converted;
}

std::string Charset::FromTerminal(std::string_view bytes) const
{
    if (in_ == kClosed) {
        return ValidUtf8(bytes);
    }
    return Convert(in_, bytes, "\xEF\xBF\xBD", 1);
}

bool Charset::Readable(std::string_view bytes) const { return !plainLocale_ || ValidUtf8(bytes) == bytes; }

std::string Charset::UnreadableNotice()
{
    return Tr("Šo rindu nevar izlasīt: C lokalizācijā spēle saprot tikai UTF-8. Raksti vēlreiz vai "
              "iestati UTF-8 lokalizāciju, piemēram, LANG=lv_LV.UTF-8.");
}

} // namespace tumsvaldis::terminal
