// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/charset.h"

#include <gtest/gtest.h>

namespace tumsvaldis::terminal {
namespace {

TEST(Charset, Utf8PassesThroughAndMalformedBytesBecomeReplacementCharacters)
{
    const Charset utf8("UTF-8");
    EXPECT_EQ(utf8.ToTerminal("Kļička „Žurka“"), "Kļička „Žurka“");
    EXPECT_EQ(utf8.FromTerminal("J\xC4\x81nis"), "Jānis");
    // E2 opens a three-byte sequence, but the n after it cannot continue one. The lone byte
    // becomes U+FFFD, in UTF-8 EF BF BD, and the n is kept.
    EXPECT_EQ(utf8.FromTerminal("J\xE2nis"), "J\xEF\xBF\xBDnis");
}

TEST(Charset, BalticTerminalGetsItsOwnBytesBothWays)
{
    const Charset baltic("ISO-8859-13");
    // In this character set ļ is the single byte EF and č is E8.
    EXPECT_EQ(baltic.ToTerminal("Kļička"), "K\xEFi\xE8ka");
    EXPECT_EQ(baltic.FromTerminal("K\xEFi\xE8ka"), "Kļička");
}

TEST(Charset, PlainAsciiTerminalGetsTheNearestLetters)
{
    const Charset ascii("ANSI_X3.4-1968");
    EXPECT_EQ(ascii.ToTerminal("Kļička, Ābele"), "Klicka, Abele");
    // No plain letters for a Chinese one: a question mark, and the rest goes on.
    EXPECT_EQ(ascii.ToTerminal("a中b"), "a?b");
    // The literals are split before the c because a hexadecimal escape takes every hexadecimal
    // digit that follows, and c would be read as part of it.
    EXPECT_EQ(ascii.FromTerminal("ab\xFF"
                                 "c"),
        "ab\xEF\xBF\xBD"
        "c");
}

TEST(Charset, UnknownCharacterSetLeavesUtf8)
{
    const Charset unknown("NO-SUCH-CHARSET");
    EXPECT_EQ(unknown.ToTerminal("Kļička"), "Kļička");
}

} // namespace
} // namespace tumsvaldis::terminal
