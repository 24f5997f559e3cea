// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/line_wrap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tumsvaldis::terminal {
namespace {

using Lines = std::vector<std::string>;

struct WrapCase {
    const char* name;
    std::string line;
    // Counted in screen columns; 0 turns wrapping off.
    std::size_t width;
    Lines wrapped;
};

void PrintTo(const WrapCase& param, std::ostream* out) { *out << param.name; }

class WrapLineTest : public ::testing::TestWithParam<WrapCase> { };

TEST_P(WrapLineTest, BreaksAtSpacesOnly)
{
    // The pieces are compared in order and in number, so a stray empty piece at the end would fail
    // too.
    EXPECT_EQ(WrapLine(GetParam().line, GetParam().width), GetParam().wrapped);
}

// "viens divi" takes 5 + 1 + 4 = 10 columns, so it fits in 10 and breaks at 9. The coloured row
// also fits in 10, although its two escape sequences add eight bytes. A word wider than the screen
// is left whole on its own line, and an empty line gives one empty piece, not an empty list.
INSTANTIATE_TEST_SUITE_P(Lines, WrapLineTest,
    ::testing::Values(WrapCase {"NoWidthLeavesTheLine", "viens divi trīs", 0, {"viens divi trīs"}},
        WrapCase {"FitsExactly", "viens divi", 10, {"viens divi"}},
        WrapCase {"OneColumnShort", "viens divi", 9, {"viens", "divi"}},
        // Each Latvian letter is one column though two bytes.
        WrapCase {"LettersCountAsColumns", "ļļļļ ššš žž", 8, {"ļļļļ ššš", "žž"}},
        WrapCase {"LongWordStandsAlone", "a pārāklielsvārds b", 5, {"a", "pārāklielsvārds", "b"}},
        WrapCase {"LeadingSpacesStay", "  1. Braukt tramvajā", 12, {"  1. Braukt", "tramvajā"}},
        WrapCase {"SpacesAtABreakGo", "viens   divi", 6, {"viens", "divi"}},
        WrapCase {"ColoursTakeNoColumns", "\x1B[1mviens\x1B[0m divi", 10, {"\x1B[1mviens\x1B[0m divi"}},
        WrapCase {"EmptyLine", "", 5, {""}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis::terminal
