// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/box_filters.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tumsvaldis::testing {
namespace {

// The decimal separators of the C, the English and the Latvian locale.
constexpr const char* kPoint = ".";
constexpr const char* kComma = ",";

// The locale only labels the case in test names and failure messages; the function under test gets
// the text and the separator. An empty standard text means that the text is refused.
struct AgeCase {
    const char* locale;
    const char* separator;
    std::string text;
    std::string standard;
};

// GoogleTest finds this overload through the namespace of AgeCase and prints its result for a
// failing case in place of the raw bytes.
void PrintTo(const AgeCase& param, std::ostream* out) { *out << param.locale << " \"" << param.text << "\""; }

class StandardAgeTextTest : public ::testing::TestWithParam<AgeCase> { };

TEST_P(StandardAgeTextTest, IsTheStandardTextOfTheNumberOrNothing)
{
    EXPECT_EQ(StandardAgeText(GetParam().text, GetParam().separator), GetParam().standard);
}

// The box gets the standard text back and must leave it alone.
TEST_P(StandardAgeTextTest, LeavesAStandardTextAsItIs)
{
    // For a refused text the standard text is empty, so those cases check that an empty box stays
    // empty.
    EXPECT_EQ(StandardAgeText(GetParam().standard, GetParam().separator), GetParam().standard);
}

// Different spellings of a number come out as one: "05" gives "5", "-0" gives "0" and "1.5e1"
// gives "15". Only the separator passed in counts: with the comma "2,5" stays and "2.5" gives
// nothing, with the point "7," gives nothing. The locale and the text together make the test's
// name, which has to be unique within the suite, so a new row must not repeat a pair.
INSTANTIATE_TEST_SUITE_P(Locales, StandardAgeTextTest,
    ::testing::Values(AgeCase {"C", kPoint, "25", "25"}, AgeCase {"C", kPoint, "0", "0"},
        AgeCase {"C", kPoint, "05", "5"}, AgeCase {"C", kPoint, "00", "0"}, AgeCase {"C", kPoint, "+7", "7"},
        AgeCase {"C", kPoint, "-5", "-5"}, AgeCase {"C", kPoint, "-0", "0"},
        AgeCase {"C", kPoint, " 4 ", "4"}, AgeCase {"C", kPoint, "1e2", "100"},
        AgeCase {"C", kPoint, "1E2", "100"}, AgeCase {"C", kPoint, "1.5e1", "15"},
        AgeCase {"C", kPoint, "7.", "7"}, AgeCase {"C", kPoint, "0.5", "0.5"},
        AgeCase {"C", kPoint, ".5", "0.5"}, AgeCase {"C", kPoint, "2.50", "2.5"},
        AgeCase {"C", kPoint, "", ""}, AgeCase {"C", kPoint, "  ", ""}, AgeCase {"C", kPoint, "-", ""},
        AgeCase {"C", kPoint, "x", ""}, AgeCase {"C", kPoint, "25x", ""}, AgeCase {"C", kPoint, "5-", ""},
        AgeCase {"C", kPoint, "+-1", ""}, AgeCase {"C", kPoint, "1e", ""}, AgeCase {"C", kPoint, "0x10", ""},
        AgeCase {"C", kPoint, "7,", ""}, AgeCase {"C", kPoint, "inf", ""}, AgeCase {"C", kPoint, "nan", ""},
        AgeCase {"English", kPoint, "05", "5"}, AgeCase {"English", kPoint, "0.5", "0.5"},
        AgeCase {"English", kPoint, "7.", "7"}, AgeCase {"English", kPoint, "1e6", "1000000"},
        AgeCase {"Latvian", kComma, "05", "5"}, AgeCase {"Latvian", kComma, "+7", "7"},
        AgeCase {"Latvian", kComma, "-5", "-5"}, AgeCase {"Latvian", kComma, "1e2", "100"},
        AgeCase {"Latvian", kComma, "7,", "7"}, AgeCase {"Latvian", kComma, "2,5", "2,5"},
        AgeCase {"Latvian", kComma, ",5", "0,5"}, AgeCase {"Latvian", kComma, "-0,5", "-0,5"},
        AgeCase {"Latvian", kComma, "2.5", ""}, AgeCase {"Latvian", kComma, "7.", ""},
        AgeCase {"Latvian", kComma, "x", ""}, AgeCase {"Latvian", kComma, "", ""},
        // Any space around the number, as the windows' text boxes trim it.
        AgeCase {"Latvian", kComma, "\u00a05\t", "5"}),
    [](const auto& info) { return std::string(info.param.locale) + "_" + TestName(info.param.text); });

struct ControlCharactersCase {
    const char* name;
    std::string text;
    std::string printable;
};

class WithoutControlCharactersTest : public ::testing::TestWithParam<ControlCharactersCase> { };

TEST_P(WithoutControlCharactersTest, DropsControlCharactersOnly)
{
    EXPECT_EQ(WithoutControlCharacters(GetParam().text), GetParam().printable);
}

// Dropped characters leave no space behind, so "Ēnu\r\nKārlis\n" becomes "ĒnuKārlis". The NUL case
// passes the length 5, since a string built from the bare literal would end at the NUL and hold
// just "a". U+0085 takes two bytes in UTF-8, so the filter has to judge whole characters and not
// bytes.
INSTANTIATE_TEST_SUITE_P(Texts, WithoutControlCharactersTest,
    ::testing::Values(ControlCharactersCase {"Plain", "Žibens 7", "Žibens 7"},
        ControlCharactersCase {"LineBreaks", "Ēnu\r\nKārlis\n", "ĒnuKārlis"},
        ControlCharactersCase {"NulAndTab", std::string("a\0b\tc", 5), "abc"},
        ControlCharactersCase {"C1ControlAndDelete", "a\u0085b\x7f", "ab"},
        ControlCharactersCase {"MarkupStays", "<b>&amp;</b>", "<b>&amp;</b>"}),
    [](const auto& info) { return std::string(info.param.name); });

// The text is split in two: what the box may keep, and the letters to name to the player as
// refused.
struct SplitCase {
    const char* name;
    std::string text;
    std::string kept;
    std::string refused;
};

class SplitStorableTest : public ::testing::TestWithParam<SplitCase> { };

TEST_P(SplitStorableTest, KeepsWhatWindows1257Holds)
{
    const StorableSplit split = SplitStorable(GetParam().text);
    EXPECT_EQ(split.kept, GetParam().kept);
    EXPECT_EQ(split.refused, GetParam().refused);
}

// "aЖbЖcё" splits into "abc" and "Жё": a refused letter is listed once, in the order of its first
// appearance, while the kept letters close up. The emoji is refused whole, with none of its four
// UTF-8 bytes left in the kept text.
INSTANTIATE_TEST_SUITE_P(Texts, SplitStorableTest,
    ::testing::Values(SplitCase {"Latvian", "Ērglis Ķēniņš", "Ērglis Ķēniņš", ""},
        SplitCase {"Cyrillic", "Жора", "", "Жора"},
        SplitCase {"EachRefusedLetterOnce", "aЖbЖcё", "abc", "Жё"},
        SplitCase {"OutsideTheBasicPlane", "x😀y", "xy", "😀"},
        SplitCase {"SymbolsOfTheCodePage", "€ „x“ ©", "€ „x“ ©", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole sentence is compared, so a change of its wording has to be made here too. The letters
// go in unchanged between the quotation marks.
TEST(RefusalNote, NamesTheRefusedLetters)
{
    EXPECT_EQ(RefusalNote("Жё"), "Nevar ierakstīt „Жё“: spēles faili to nevar saglabāt.");
}

} // namespace
} // namespace tumsvaldis::testing
