// SPDX-License-Identifier: GPL-3.0-or-later
// A page cut to what the page view lays out in good time.
#include "help_book/page_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace tumsvaldis::viewer {
namespace {

std::string Repeated(const std::string& part, std::size_t times)
{
    std::string repeated;
    for (std::size_t time = 0; time < times; ++time) {
        repeated += part;
    }
    return repeated;
}

struct FitCase {
    std::string name;
    std::string html;
    // The exact start of `html` that must remain, or all of it when nothing is cut.
    std::string shown;
    bool cut;
};

void PrintTo(const FitCase& testCase, std::ostream* out) { *out << testCase.name; }

class FitPageTest : public ::testing::TestWithParam<FitCase> { };

TEST_P(FitPageTest, ShowsWhatFitsAndSaysWhetherItCut)
{
    const FittedPage page = FitPage(GetParam().html);
    EXPECT_EQ(page.html, GetParam().shown);
    EXPECT_EQ(page.cut, GetParam().cut);
}

// Exactly as many open elements as are allowed, so one more start tag is the first that goes too
// deep.
const std::string kDeepest = Repeated("<div>", kDeepestNesting);

// The bounds are tested on both sides or one step past. A cut falls right before the tag that
// breaks a bound and drops all that follows: in OneTooDeep the "x" stays, while the extra element
// goes together with its "y". With one tag or one byte too many, just that last one is lost. In
// ClosedAgain the depth is back at zero after each of the 1,000 rounds, so it never passes two.
INSTANTIATE_TEST_SUITE_P(Pages, FitPageTest,
    ::testing::Values(
        FitCase {"Whole", "<p>Teksts <b>treknais</b></p>", "<p>Teksts <b>treknais</b></p>", false},
        FitCase {"AtTheDeepest", kDeepest + "x", kDeepest + "x", false},
        FitCase {"OneTooDeep", kDeepest + "x<div>y</div>", kDeepest + "x", true},
        FitCase {"HundredThousandDeep", Repeated("<div>", 100'000), kDeepest, true},
        // End tags close what they end, and those inside; paragraphs and list items never nest.
        FitCase {
            "ClosedAgain", Repeated("<div><span></div>", 1'000), Repeated("<div><span></div>", 1'000), false},
        FitCase {"UnclosedParagraphs", Repeated("<p>a", 1'000), Repeated("<p>a", 1'000), false},
        FitCase {"TooManyTags", Repeated("<br>", kMostTags + 1), Repeated("<br>", kMostTags), true},
        FitCase {"TooLong", std::string(kLargestPage + 1, 'a'), std::string(kLargestPage, 'a'), true},
        FitCase {"LessThanSigns", "1 < 2 <3 </", "1 < 2 <3 </", false}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tumsvaldis::viewer
