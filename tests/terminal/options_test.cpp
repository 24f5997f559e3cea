// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tumsvaldis::terminal {
namespace {

// The arguments come without the program's name, so an empty list stands for a start with no
// options.
std::variant<Options, OptionError> Parse(const std::vector<const char*>& arguments)
{
    return ParseOptions(arguments);
}

struct OptionCase {
    const char* name;
    std::vector<const char*> arguments;
    // Empty when the command line names no seed, which differs from a seed of 0.
    std::optional<std::uint64_t> seed;
};

void PrintTo(const OptionCase& param, std::ostream* out) { *out << param.name; }

class OptionsTest : public ::testing::TestWithParam<OptionCase> { };

TEST_P(OptionsTest, ReadsTheSeed)
{
    const auto parsed = Parse(GetParam().arguments);
    // Must stop the test on failure, because std::get throws when the variant holds the error
    // instead.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    EXPECT_EQ(std::get<Options>(parsed).seed, GetParam().seed);
}

// The number may follow as an argument of its own or after an equals sign, before or after other
// options. The largest seed is 2^64 - 1, the top of the 64-bit range.
INSTANTIATE_TEST_SUITE_P(CommandLines, OptionsTest,
    ::testing::Values(OptionCase {"None", {}, std::nullopt},
        OptionCase {"TextOnly", {"--text"}, std::nullopt},
        OptionCase {"SeedApart", {"--text", "--seed", "42"}, 42},
        OptionCase {"SeedJoined", {"--seed=7", "--text"}, 7},
        OptionCase {"LargestSeed", {"--seed", "18446744073709551615"}, UINT64_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryOption, AsksForTheHistoryInsteadOfAGame)
{
    // Checks that the flag is off unless asked for, even when other options are given.
    const auto plain = Parse({"--text", "--seed", "3"});
    const auto history = Parse({"--text", "--history"});
    ASSERT_TRUE(std::holds_alternative<Options>(plain));
    ASSERT_TRUE(std::holds_alternative<Options>(history));
    EXPECT_FALSE(std::get<Options>(plain).history);
    EXPECT_TRUE(std::get<Options>(history).history);
}

struct ErrorCase {
    const char* name;
    // Each of these lists must be refused as a whole; a usable part of it does not save it.
    std::vector<const char*> arguments;
};

void PrintTo(const ErrorCase& param, std::ostream* out) { *out << param.name; }

class OptionErrorTest : public ::testing::TestWithParam<ErrorCase> { };

TEST_P(OptionErrorTest, RefusesTheCommandLine)
{
    const auto parsed = Parse(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<OptionError>(parsed));
    // Only the presence of a message is checked, so its wording can change freely.
    EXPECT_FALSE(std::get<OptionError>(parsed).message.empty());
}

// 18446744073709551616 is 2^64, one above the largest seed, and must not wrap round to 0. In the
// same way "-1" must not turn into a huge unsigned number, and "12ab" must not be read as 12. A
// seed that is missing and one that is empty after the equals sign are both errors.
INSTANTIATE_TEST_SUITE_P(CommandLines, OptionErrorTest,
    ::testing::Values(ErrorCase {"UnknownOption", {"--colour"}}, ErrorCase {"SeedWithoutNumber", {"--seed"}},
        ErrorCase {"NegativeSeed", {"--seed", "-1"}}, ErrorCase {"SeedWithLetters", {"--seed=12ab"}},
        ErrorCase {"SeedTooLarge", {"--seed", "18446744073709551616"}}, ErrorCase {"EmptySeed", {"--seed="}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis::terminal
