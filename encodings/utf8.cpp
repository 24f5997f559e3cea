// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace tumsvaldis {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLargest = 0x10FFFF;

// These values are halves of UTF-16 pairs, not characters, and UTF-8 may not encode them.
bool IsSurrogate(char32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }

struct SequenceShape {
    std::size_t length;
    char32_t smallest;
};

// Length 0 for a byte that cannot start a sequence; `smallest` rules out overlong forms.
SequenceShape ShapeOf(unsigned char lead)
{
    // 0x80..0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong forms of
    // ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2, 0x80};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return {3, 0x800};
    }
    // 0xF4 can still lead past U+10FFFF, which DecodeAt checks once the value is complete.
    if (lead >= 0xF0 && lead <= 0xF4) {
        return {4, 0x10000};
    }
    return {0, 0};
}

// The code point starting at `at` and the bytes it takes; U+FFFD and one byte when malformed.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    const SequenceShape shape = ShapeOf(lead);
    // Also catches a sequence cut off by the end of the text. The subtraction cannot wrap, because
    // callers pass `at` below the size.
    if (shape.length == 0 || shape.length > text.size() - at) {
        return {kReplacement, 1};
    }
    // Keeps the lead's payload bits: for E2 82 AC the mask is 0xFF >> 4 = 0x0F, leaving 2, and the
    // next two bytes make it 0x82 and then 0x20AC.
    char32_t codePoint = lead & (0xFFu >> (shape.length + 1));
    for (std::size_t i = 1; i < shape.length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is given up, so the byte that broke the sequence is read afresh: E2 41
            // gives U+FFFD and then "A".
            return {kReplacement, 1};
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // E0 80 80 gives 0, below 0x800; ED A0 80 gives the surrogate 0xD800; F4 90 80 80 gives
    // 0x110000, past the largest.
    if (codePoint < shape.smallest || codePoint > kLargest || IsSurrogate(codePoint)) {
        return {kReplacement, 1};
    }
    return {codePoint, shape.length};
}

// Past the words of eight ASCII bytes from `at` on: a history holds megabytes of digits.
std::size_t PastAsciiWords(std::string_view text, std::size_t at)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::uint64_t word = 0;
    while (text.size() - at >= sizeof word) {
        // memcpy, since `at` need not be aligned for a 64-bit read. Byte order does not matter, as
        // the mask is the same for each byte.
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & kHighBits) != 0) {
            // Stops at the start of this word; DecodeAt takes the ASCII bytes in it one by one.
            break;
        }
        at += sizeof word;
    }
    return at;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codePoints;
    codePoints.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto [codePoint, length] = DecodeAt(text, at);
        codePoints.push_back(codePoint);
        at += length;
    }
    return codePoints;
}

bool IsValidUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        at = PastAsciiWords(text, at);
        if (at == text.size()) {
            break;
        }
        const auto [codePoint, length] = DecodeAt(text, at);
        // A well-formed U+FFFD takes three bytes; a malformed sequence reads as one.
        if (codePoint == kReplacement && length == 1) {
            return false;
        }
        at += length;
    }
    return true;
}

void AppendUtf8(std::string& text, char32_t codePoint)
{
    // Replaced rather than refused, so what is appended is well-formed UTF-8 for any argument.
    if (codePoint > kLargest || IsSurrogate(codePoint)) {
        codePoint = kReplacement;
    }
    if (codePoint < 0x80) {
        text.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        // U+1F600, for example, becomes F0 9F 98 80.
        text.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

} // namespace tumsvaldis
