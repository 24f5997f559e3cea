// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale_number.h"

#include "encodings/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <regex>

namespace tumsvaldis {

namespace {

// The blanks taken off both ends: ASCII white space and the Unicode spaces and line separators.
bool IsBlank(char32_t character)
{
    constexpr std::array<char32_t, 8> kOtherSpaces {
        U'\u0085', U'\u00a0', U'\u1680', U'\u2028', U'\u2029', U'\u202f', U'\u205f', U'\u3000'};
    return (character >= U'\t' && character <= U'\r') || character == U' '
        || (character >= U'\u2000' && character <= U'\u200a')
        || std::find(kOtherSpaces.begin(), kOtherSpaces.end(), character) != kOtherSpaces.end();
}

std::u32string TrimmedBlanks(std::u32string text)
{
    while (!text.empty() && IsBlank(text.back())) {
        text.pop_back();
    }
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
    return {first, text.end()};
}

// The text with the locale's decimal separator as a point, or nothing when it holds a character
// that no number of the locale has.
std::optional<std::string> InCNotation(const std::u32string& text, const std::u32string& separator)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t character = text[at];
        if (!separator.empty() && text.compare(at, separator.size(), separator) == 0) {
            plain += '.';
            at += separator.size() - 1;
        } else if ((character >= U'0' && character <= U'9') || character == U'+' || character == U'-'
            || character == U'e' || character == U'E') {
            plain += static_cast<char>(character);
        } else {
            return std::nullopt;
        }
    }
    return plain;
}

} // namespace

std::optional<double> ReadLocaleNumber(std::string_view text, std::string_view decimalSeparator)
{
    const auto plain = InCNotation(TrimmedBlanks(DecodeUtf8(text)), DecodeUtf8(decimalSeparator));
    static const std::regex kNumber(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    if (!plain || !std::regex_match(*plain, kNumber)) {
        return std::nullopt;
    }
    // from_chars takes a minus sign but no plus sign.
    const std::size_t start = plain->front() == '+' ? 1 : 0;
    double number = 0.0;
    const auto [end, error] = std::from_chars(plain->data() + start, plain->data() + plain->size(), number);
    if (error != std::errc() || end != plain->data() + plain->size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::string StandardNumberText(double number, std::string_view decimalSeparator)
{
    // Zero has no sign.
    const double value = number == 0.0 ? 0.0 : number;
    std::array<char, 512> digits {};
    const auto [end, error]
        = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    std::string text(digits.data(), error == std::errc() ? end : digits.data());
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text;
}

} // namespace tumsvaldis
