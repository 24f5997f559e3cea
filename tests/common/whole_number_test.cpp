// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/whole_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string_view>

namespace tumsvaldis {
namespace {

// A number of std::nullopt means that the text must be refused.
struct WholeNumberCase {
    std::string_view text;
    std::optional<int> number;
};

// GoogleTest finds this overload by the argument's type and uses it to name the case in a failure.
// The quotes make blanks at the ends and the empty text visible.
void PrintTo(const WholeNumberCase& example, std::ostream* out) { *out << '"' << example.text << '"'; }

class WholeNumberOfInt : public testing::TestWithParam<WholeNumberCase> { };

TEST_P(WholeNumberOfInt, IsTheNumberOnlyWhenItIsTheWholeText)
{
    EXPECT_EQ(WholeNumber<int>(GetParam().text), GetParam().number);
}

// Leading zeros and a minus are taken; blanks, a plus and anything left over after the digits are
// not. The largest 32-bit int is read, while one more, 2147483648, and one below the smallest,
// -2147483649, are refused rather than wrapped or clamped.
INSTANTIATE_TEST_SUITE_P(Texts, WholeNumberOfInt,
    testing::Values(WholeNumberCase {"42", 42}, WholeNumberCase {"0", 0}, WholeNumberCase {"-7", -7},
        WholeNumberCase {"007", 7}, WholeNumberCase {"2147483647", std::numeric_limits<int>::max()},
        WholeNumberCase {"", std::nullopt}, WholeNumberCase {" 42", std::nullopt},
        WholeNumberCase {"42 ", std::nullopt}, WholeNumberCase {"+42", std::nullopt},
        WholeNumberCase {"4 2", std::nullopt}, WholeNumberCase {"42a", std::nullopt},
        WholeNumberCase {"1.5", std::nullopt}, WholeNumberCase {"-", std::nullopt},
        WholeNumberCase {"2147483648", std::nullopt}, WholeNumberCase {"-2147483649", std::nullopt}));

TEST(WholeNumber, TakesNoSignForATypeWithoutOne)
{
    // Must be refused and not wrapped round to 4294967295.
    EXPECT_EQ(WholeNumber<std::uint32_t>("-1"), std::nullopt);
    // 2^64 - 1 is the largest value of a 64-bit std::size_t, and the next line is one more, so the
    // test needs a platform where the type has 64 bits.
    EXPECT_EQ(WholeNumber<std::size_t>("18446744073709551615"), std::numeric_limits<std::size_t>::max());
    EXPECT_EQ(WholeNumber<std::size_t>("18446744073709551616"), std::nullopt);
}

TEST(WholeNumber, ReadsTheBaseItIsGiven)
{
    EXPECT_EQ(WholeNumber<std::uint32_t>("ff", 16), 255U);
    EXPECT_EQ(WholeNumber<std::uint32_t>("FF", 16), 255U);
    // Without a base the text is read as decimal, where f is no digit.
    EXPECT_EQ(WholeNumber<std::uint32_t>("ff"), std::nullopt);
    // The prefix is not skipped even in base 16: reading stops at the x, so the text is not a
    // number as a whole.
    EXPECT_EQ(WholeNumber<std::uint32_t>("0xff", 16), std::nullopt);
}

TEST(WholeNumber, ReadsAFractionWhole)
{
    // 8.25 and -12 have exact binary forms, so comparing for equality is sound here.
    EXPECT_EQ(WholeNumber<double>("8.25"), 8.25);
    EXPECT_EQ(WholeNumber<double>("-12"), -12.0);
    EXPECT_EQ(WholeNumber<double>("8.25pt"), std::nullopt);
    EXPECT_EQ(WholeNumber<double>(""), std::nullopt);
}

} // namespace
} // namespace tumsvaldis
