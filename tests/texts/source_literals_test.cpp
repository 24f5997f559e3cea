// SPDX-License-Identifier: GPL-3.0-or-later
#include "source_literals.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tumsvaldis::testing {

// Runs tables of small C++ sources and texts through StringLiterals and HasLatvianLetter and
// compares each result with the one written beside it. Each table row becomes a test of its own,
// named by the row. The PrintTo overloads make a failed comparison readable; GoogleTest finds them
// by argument-dependent lookup, so each stands in the namespace of the type it prints.
void PrintTo(const StringLiteral& literal, std::ostream* out)
{
    *out << literal.line << ": \"" << literal.text << "\"" << (literal.marked ? " marked" : "");
}

namespace {

struct ScanCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* source;
    // In source order, with lines counted from 1.
    std::vector<StringLiteral> expected;
};

void PrintTo(const ScanCase& param, std::ostream* out) { *out << param.name; }

class StringLiteralsTest : public ::testing::TestWithParam<ScanCase> { };

TEST_P(StringLiteralsTest, FindsEachLiteralAndWhetherItIsMarked)
{
    // The vectors must agree in length and order, and each literal in line, text and mark.
    EXPECT_EQ(StringLiterals(GetParam().source), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sources, StringLiteralsTest,
    ::testing::Values(ScanCase {"Plain", "f(\"ā\");", {{1, "ā", false}}},
        ScanCase {"GivenToTr", "Tr(\"ā\")", {{1, "ā", true}}},
        ScanCase {"GivenToTrQ", "TrQ(\"ā\")", {{1, "ā", true}}},
        ScanCase {"MarkedForATable", "{N_(\"ā\"), \"b\"}", {{1, "ā", true}, {1, "b", false}}},
        ScanCase {"Qualified", "tumsvaldis::Tr(\"ā\")", {{1, "ā", true}}},
        ScanCase {"SpacedOverLines", "Tr (\n  \"ā\")", {{2, "ā", true}}},
        ScanCase {"CommentBeforeTheText", "Tr(/* why */ \"ā\")", {{1, "ā", true}}},
        ScanCase {"JoinedFromAdjacentLiterals", "Tr(\"a \"\n   \"ē\") \"ī\"",
            {{1, "a ", true}, {2, "ē", true}, {2, "ī", false}}},
        ScanCase {"OtherFunctions", "Trim(\"a\"); XTr(\"b\"); QStringLiteral(\"c\");",
            {{1, "a", false}, {1, "b", false}, {1, "c", false}}},
        ScanCase {"MarkerNotCalled", "Tr; (\"a\")", {{1, "a", false}}},
        ScanCase {
            "ValueBesideAMarkedText", "Format(Tr(\"{0}\"), \"ā\")", {{1, "{0}", true}, {1, "ā", false}}},
        ScanCase {"Comments", "// \"ā\"\n/* \"ē\"\n \"ī\" */ f(\"b\")", {{3, "b", false}}},
        ScanCase {"CommentMarksInAText", "f(\"// /*\"); g(\"c\")", {{1, "// /*", false}, {1, "c", false}}},
        ScanCase {"EscapedQuote", "f(\"a\\\"ā\")", {{1, "a\\\"ā", false}}},
        ScanCase {"CharacterLiterals", "c == '\"' || c == '\\'' || c == L'x'; f(\"ā\")", {{1, "ā", false}}},
        ScanCase {"DigitSeparators", "1'000 + 0x1'F; f(\"ā\")", {{1, "ā", false}}},
        ScanCase {"Prefixed", "u8\"ā\" L\"ē\"", {{1, "ā", false}, {1, "ē", false}}},
        ScanCase {"Raw", "R\"x(say \"ā\")x\" Tr(R\"(ē)\")", {{1, "say \"ā\"", false}, {1, "ē", true}}},
        ScanCase {"RawOverLines", "R\"(a\nb)\" f(\"ā\")", {{1, "a\nb", false}, {2, "ā", false}}},
        ScanCase {"Unterminated", "f(\"ā", {{1, "ā", false}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LetterCase {
    // The test name's suffix, under the same limits as in ScanCase.
    const char* name;
    const char* text;
    bool latvian;
};

void PrintTo(const LetterCase& param, std::ostream* out) { *out << param.name; }

class LatvianLetterTest : public ::testing::TestWithParam<LetterCase> { };

TEST_P(LatvianLetterTest, TellsTheLettersLatvianAdds)
{
    EXPECT_EQ(HasLatvianLetter(GetParam().text), GetParam().latvian);
}

// One Latvian letter is enough, as in "Šodien ir:". Being outside ASCII is not: the curly quotes,
// the dash and "äöüéñ" must all give false.
INSTANTIATE_TEST_SUITE_P(Texts, LatvianLetterTest,
    ::testing::Values(LetterCase {"SmallLetter", "Šodien ir:", true}, LetterCase {"Capital", "ŽŪ", true},
        LetterCase {"Last", "Lūzeri ņ", true}, LetterCase {"PlainLatin", "Reitings: {0}", false},
        LetterCase {"QuotationMarks", "„Par...“ – ?", false}, LetterCase {"OtherLanguages", "äöüéñ", false},
        LetterCase {"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis::testing
