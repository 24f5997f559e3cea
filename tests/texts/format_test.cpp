// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tumsvaldis {
namespace {

// Tests how numbered placeholders in a pattern are filled, by Substitute from ready strings and by
// Format from values of mixed types. The Substitute cases are rows of one table run through a
// single parameterized test. They also fix what stays as written: a placeholder without a value,
// one whose index is no plain number, and one that came in with a value.
struct SubstituteCase {
    const char* name;
    const char* pattern;
    std::vector<std::string> values;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name.
void PrintTo(const SubstituteCase& param, std::ostream* out) { *out << param.name; }

class SubstituteTest : public ::testing::TestWithParam<SubstituteCase> { };

TEST_P(SubstituteTest, PutsEachValueInItsPlace)
{
    EXPECT_EQ(Substitute(GetParam().pattern, GetParam().values), GetParam().expected);
}

// The names become test names, so they must be unique and hold no spaces. The index in the last
// row is 2 to the 64th: if a 64-bit parse wrapped it to 0, the result would be "a" instead of the
// unchanged pattern.
INSTANTIATE_TEST_SUITE_P(Patterns, SubstituteTest,
    ::testing::Values(SubstituteCase {"InOrder", "Diena {0} no {1}", {"5", "150"}, "Diena 5 no 150"},
        SubstituteCase {"Reordered", "{1}: {0}", {"a", "b"}, "b: a"},
        SubstituteCase {"Repeated", "{0}{0}", {"ab"}, "abab"},
        SubstituteCase {"NoPlaceholders", "Rekordu nav!", {"x"}, "Rekordu nav!"},
        SubstituteCase {"AtBothEnds", "{0} un {1}", {"„a“", "b."}, "„a“ un b."},
        SubstituteCase {"EmptyValue", "[{0}]", {""}, "[]"},
        SubstituteCase {"WithoutValue", "{0} {2}", {"a", "b"}, "a {2}"},
        SubstituteCase {"NotANumber", "{x} {} {-0} {0}", {"a"}, "{x} {} {-0} a"},
        SubstituteCase {"Unclosed", "{0} {1", {"a", "b"}, "a {1"},
        SubstituteCase {"DoubledBrace", "{{0}}", {"a"}, "{a}"},
        SubstituteCase {"ValueLooksLikeAPlaceholder", "{0} {1}", {"{1}", "b"}, "{1} b"},
        SubstituteCase {"BeyondTheValues", "{18446744073709551616}", {"a"}, "{18446744073709551616}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Format, WritesNumbersInPlainDigits) { EXPECT_EQ(Format("{0} no {1}; {2}", 3, 7, -12), "3 no 7; -12"); }

TEST(Format, TakesTextsOfEveryKind)
{
    const std::string name = "Jānis";
    const std::string_view nick = "Žulis";
    EXPECT_EQ(Format("{0}, {1}, {2}", name, nick, "līderis"), "Jānis, Žulis, līderis");
}

} // namespace
} // namespace tumsvaldis
