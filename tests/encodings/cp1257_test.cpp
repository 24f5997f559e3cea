// SPDX-License-Identifier: GPL-3.0-or-later
#include "encodings/cp1257.h"
#include "encodings/utf8.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tumsvaldis {

using testing::TestName;
namespace {

// The character is UTF-8 text and may take several bytes; the other field is its single byte in
// the code page.
struct CharacterByte {
    std::string character;
    char byte;
};

// Each capital's byte lies 0x20 below its small letter's: ā is 0xE2 and Ā is 0xC2.
const std::vector<CharacterByte> kLatvianLetters = {{"ā", '\xE2'}, {"č", '\xE8'}, {"ē", '\xE7'},
    {"ģ", '\xEC'}, {"ī", '\xEE'}, {"ķ", '\xED'}, {"ļ", '\xEF'}, {"ņ", '\xF2'}, {"š", '\xF0'}, {"ū", '\xFB'},
    {"ž", '\xFE'}, {"Ā", '\xC2'}, {"Č", '\xC8'}, {"Ē", '\xC7'}, {"Ģ", '\xCC'}, {"Ī", '\xCE'}, {"Ķ", '\xCD'},
    {"Ļ", '\xCF'}, {"Ņ", '\xD2'}, {"Š", '\xD0'}, {"Ū", '\xDB'}, {"Ž", '\xDE'}};

// Ø, Æ and ˙ sit where Latin-1 has other characters, so a table that merely copied Latin-1 would
// fail on them.
const std::vector<CharacterByte> kOtherCharacters
    = {{"€", '\x80'}, {"„", '\x84'}, {"’", '\x92'}, {"–", '\x96'}, {"™", '\x99'}, {"\u00A0", '\xA0'},
        {"Ø", '\xA8'}, {"Æ", '\xAF'}, {"ß", '\xDF'}, {"˙", '\xFF'}};

// These twelve bytes stand for no character and decode to U+FFFD, so they are the ones that cannot
// round-trip.
const std::set<unsigned> kUndefinedBytes
    = {0x81, 0x83, 0x88, 0x8A, 0x8C, 0x90, 0x98, 0x9A, 0x9C, 0x9F, 0xA1, 0xA5};

// Both directions are compared with the fixed byte, so an encoder and a decoder that share the
// same mistake do not pass.
void ExpectRoundTrip(const std::vector<CharacterByte>& table)
{
    for (const auto& [character, byte] : table) {
        SCOPED_TRACE(character);
        EXPECT_EQ(EncodeCp1257(character), std::string(1, byte));
        EXPECT_EQ(DecodeCp1257(std::string(1, byte)), character);
    }
}

TEST(Cp1257, LatvianLettersRoundTrip) { ExpectRoundTrip(kLatvianLetters); }

TEST(Cp1257, PunctuationAndSymbolsRoundTrip) { ExpectRoundTrip(kOtherCharacters); }

TEST(Cp1257, EveryByteDecodesToOneCharacterThatEncodesBack)
{
    for (unsigned value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        const std::string byte(1, static_cast<char>(value));
        const std::u32string decoded = DecodeUtf8(DecodeCp1257(byte));
        // An assertion rather than an expectation, because decoded[0] is read next and needs a
        // character to be there.
        ASSERT_EQ(decoded.size(), 1u);
        if (kUndefinedBytes.contains(value)) {
            EXPECT_EQ(decoded[0], U'\uFFFD');
        } else {
            EXPECT_NE(decoded[0], U'\uFFFD');
            EXPECT_EQ(EncodeCp1257(DecodeCp1257(byte)), byte);
        }
    }
}

TEST(Cp1257, AsciiBytesAreTheirOwnCharacters)
{
    for (unsigned value = 0; value < 0x80; ++value) {
        const std::string byte(1, static_cast<char>(value));
        EXPECT_EQ(DecodeCp1257(byte), byte);
    }
}

TEST(Cp1257, MixedTextRoundTrips)
{
    const std::string text = "Ērgļu ceļš — 5 € par «Žīguru»!";
    EXPECT_EQ(DecodeCp1257(EncodeCp1257(text)), text);
    // One byte is written per character, not per UTF-8 byte: "Ērgļu" takes seven bytes in UTF-8
    // but five here.
    EXPECT_EQ(EncodeCp1257(text).size(), DecodeUtf8(text).size());
}

struct EncodeCase {
    std::string text;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EncodeCase.
void PrintTo(const EncodeCase& testCase, std::ostream* out) { *out << testCase.text; }

class Cp1257Unrepresentable : public ::testing::TestWithParam<EncodeCase> { };

TEST_P(Cp1257Unrepresentable, BecomesQuestionMarks)
{
    EXPECT_EQ(EncodeCp1257(GetParam().text), GetParam().bytes);
}

// A character outside the code page gives one question mark however long its UTF-8 form is: "😀"
// has four bytes and becomes a single "?".
INSTANTIATE_TEST_SUITE_P(Characters, Cp1257Unrepresentable,
    ::testing::Values(EncodeCase {"ы", "?"}, EncodeCase {"😀", "?"}, EncodeCase {"中", "?"},
        EncodeCase {"\uFFFD", "?"}, EncodeCase {"aыb", "a?b"}, EncodeCase {"ā😀ž", "\xE2?\xFE"}),
    [](const auto& info) { return TestName(info.param.text); });

// Each byte of malformed UTF-8 stands for one character that cannot be written.
INSTANTIATE_TEST_SUITE_P(MalformedUtf8, Cp1257Unrepresentable,
    ::testing::Values(EncodeCase {"\xC3", "?"}, EncodeCase {"a\xFF\xFEz", "a??z"},
        EncodeCase {"\xC0\xAF", "??"}, EncodeCase {"\xED\xA0\x80", "???"},
        EncodeCase {"\xF4\x90\x80\x80", "????"}, EncodeCase {"\xE2\x82x", "??x"},
        EncodeCase {"\x80ā", "?\xE2"}),
    [](const auto& info) { return TestName(info.param.text); });

// A character that is not held turns into "?", which decodes to a different text. "?" itself comes
// back unchanged and so counts as held.
TEST(Cp1257, HoldsExactlyTheCharactersThatRoundTrip)
{
    for (char32_t character = 0; character <= 0x3000; ++character) {
        std::string text;
        AppendUtf8(text, character);
        EXPECT_EQ(Cp1257Holds(character), DecodeCp1257(EncodeCp1257(text)) == text)
            << std::hex << static_cast<std::uint32_t>(character);
    }
}

// The expected answers are written out by hand, so this also catches a mistake that Cp1257Holds
// shares with the encoder and decoder, which the comparison above would miss.
class Cp1257Held : public ::testing::TestWithParam<std::pair<char32_t, bool>> { };

TEST_P(Cp1257Held, AsTheCodePageSays) { EXPECT_EQ(Cp1257Holds(GetParam().first), GetParam().second); }

INSTANTIATE_TEST_SUITE_P(Characters, Cp1257Held,
    ::testing::Values(std::pair {U'Ž', true}, std::pair {U'õ', true}, std::pair {U'ł', true},
        std::pair {U'€', true}, std::pair {U'?', true}, std::pair {U'Ж', false}, std::pair {U'ÿ', false},
        std::pair {U'\uFFFD', false}, std::pair {U'😀', false}),
    [](const ::testing::TestParamInfo<std::pair<char32_t, bool>>& info) {
        // Test names may hold only ASCII letters, digits and underscores, so the code point is
        // spelled in hexadecimal: Ž becomes U17D.
        std::ostringstream name;
        name << "U" << std::hex << std::uppercase << static_cast<std::uint32_t>(info.param.first);
        return name.str();
    });

TEST(Utf8, EveryCodePointRoundTrips)
{
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        // Surrogates are not valid characters and are written as U+FFFD, so they cannot come back;
        // the next test covers them.
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            continue;
        }
        std::string text;
        AppendUtf8(text, codePoint);
        const std::u32string decoded = DecodeUtf8(text);
        ASSERT_EQ(decoded, std::u32string(1, codePoint)) << std::hex << static_cast<std::uint32_t>(codePoint);
    }
}

TEST(Utf8, InvalidCodePointsAreWrittenAsReplacement)
{
    // The first and last surrogates, and the first value past the end of Unicode.
    for (const char32_t codePoint : {char32_t {0xD800}, char32_t {0xDFFF}, char32_t {0x110000}}) {
        std::string text;
        AppendUtf8(text, codePoint);
        EXPECT_EQ(text, "\uFFFD");
    }
}

// A truncated sequence gives one U+FFFD for each of its bytes and does not swallow what follows:
// "\xE2\x82!" yields two replacements and then the "!". A lone lead byte at the end of the text
// also gives one.
TEST(Utf8, DecodingGoesOnAfterAMalformedByte)
{
    EXPECT_EQ(DecodeUtf8("a\xE2\x82\xACz\xC3"), (std::u32string {U'a', U'€', U'z', U'\uFFFD'}));
    EXPECT_EQ(DecodeUtf8("\xE2\x82!"), (std::u32string {U'\uFFFD', U'\uFFFD', U'!'}));
}

} // namespace
} // namespace tumsvaldis
