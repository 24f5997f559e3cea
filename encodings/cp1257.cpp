// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp1257.h"

#include "utf8.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace tumsvaldis {

namespace {

// Marks the bytes without a character in kUpperHalf; the reverse map leaves them out.
constexpr char32_t kUndefined = 0xFFFD;

// The characters of bytes 0x80..0xFF; the bytes below are ASCII.
// clang-format off
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0xFFFD, 0x2039, 0xFFFD, 0x00A8, 0x02C7, 0x00B8,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0xFFFD, 0x203A, 0xFFFD, 0x00AF, 0x02DB, 0xFFFD,
    0x00A0, 0xFFFD, 0x00A2, 0x00A3, 0x00A4, 0xFFFD, 0x00A6, 0x00A7,
    0x00D8, 0x00A9, 0x0156, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00C6,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00F8, 0x00B9, 0x0157, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00E6,
    0x0104, 0x012E, 0x0100, 0x0106, 0x00C4, 0x00C5, 0x0118, 0x0112,
    0x010C, 0x00C9, 0x0179, 0x0116, 0x0122, 0x0136, 0x012A, 0x013B,
    0x0160, 0x0143, 0x0145, 0x00D3, 0x014C, 0x00D5, 0x00D6, 0x00D7,
    0x0172, 0x0141, 0x015A, 0x016A, 0x00DC, 0x017B, 0x017D, 0x00DF,
    0x0105, 0x012F, 0x0101, 0x0107, 0x00E4, 0x00E5, 0x0119, 0x0113,
    0x010D, 0x00E9, 0x017A, 0x0117, 0x0123, 0x0137, 0x012B, 0x013C,
    0x0161, 0x0144, 0x0146, 0x00F3, 0x014D, 0x00F5, 0x00F6, 0x00F7,
    0x0173, 0x0142, 0x015B, 0x016B, 0x00FC, 0x017C, 0x017E, 0x02D9,
};
// clang-format on

constexpr std::size_t kLongestSequence = 3;

// A character of the upper half as UTF-8; all of them lie below U+10000.
struct Utf8Sequence {
    std::array<char, kLongestSequence> bytes {};
    // Only the first `length` bytes count; the rest stay zero.
    std::size_t length = 0;
};

// Serves U+0080 to U+FFFF only, as there is no one-byte branch for ASCII. U+0104 becomes C4 84 in
// two bytes, U+20AC becomes E2 82 AC in three.
constexpr Utf8Sequence Utf8Of(char32_t character)
{
    constexpr char32_t kSixBits = 0x3F;
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    if (character < 0x800) {
        return {{byte(0xC0 | (character >> 6)), byte(0x80 | (character & kSixBits))}, 2};
    }
    return {{byte(0xE0 | (character >> 12)), byte(0x80 | ((character >> 6) & kSixBits)),
                byte(0x80 | (character & kSixBits))},
        3};
}

// The UTF-8 of bytes 0x80..0xFF, so that decoding copies bytes instead of encoding characters.
constexpr std::array<Utf8Sequence, 128> kUpperHalfUtf8 = [] {
    std::array<Utf8Sequence, 128> sequences {};
    for (std::size_t at = 0; at < kUpperHalf.size(); ++at) {
        sequences.at(at) = Utf8Of(kUpperHalf.at(at));
    }
    return sequences;
}();

// The reverse of kUpperHalf, built on the first call and shared by ByteOf and Cp1257Holds, so that
// what one accepts the other can write.
const std::unordered_map<char32_t, char>& UpperHalfBytes()
{
    static const auto bytes = [] {
        std::unordered_map<char32_t, char> byCharacter;
        unsigned byte = 0x80;
        for (const char32_t character : kUpperHalf) {
            // If these went in, U+FFFD would map to 0x81, the first undefined byte, and
            // Cp1257Holds would accept it.
            if (character != kUndefined) {
                byCharacter.emplace(character, static_cast<char>(byte));
            }
            // Counts skipped entries too, since the byte is the entry's place in the table plus
            // 0x80.
            ++byte;
        }
        return byCharacter;
    }();
    return bytes;
}

char ByteOf(char32_t codePoint)
{
    if (codePoint < 0x80) {
        return static_cast<char>(codePoint);
    }
    const auto& bytes = UpperHalfBytes();
    const auto found = bytes.find(codePoint);
    return found == bytes.end() ? '?' : found->second;
}

} // namespace

bool Cp1257Holds(char32_t character) { return character < 0x80 || UpperHalfBytes().contains(character); }

std::string DecodeCp1257(std::string_view bytes)
{
    // Written in place: no character of the code page takes more than three bytes of UTF-8.
    std::string text(bytes.size() * kLongestSequence, '\0');
    char* out = text.data();
    for (const char byte : bytes) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // pass for ASCII.
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80) {
            *out++ = byte;
            continue;
        }
        const Utf8Sequence& sequence = kUpperHalfUtf8.at(value - 0x80);
        out = std::copy_n(sequence.bytes.begin(), sequence.length, out);
    }
    // Cuts off the unused room: the bytes 41 80 get six bytes, of which "A" and the euro sign fill
    // 1 + 3 = 4.
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

std::string EncodeCp1257(std::string_view text)
{
    std::string bytes;
    // Enough for the whole result: each code point takes at least one byte of the text and gives
    // exactly one here.
    bytes.reserve(text.size());
    // A malformed byte arrives as U+FFFD, which the code page lacks, so it is written as "?".
    for (const char32_t codePoint : DecodeUtf8(text)) {
        bytes.push_back(ByteOf(codePoint));
    }
    return bytes;
}

} // namespace tumsvaldis
