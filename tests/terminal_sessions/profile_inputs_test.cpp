// SPDX-License-Identifier: GPL-3.0-or-later
// The profile inputs every front end must keep alike, answered to the terminal program through a
// pipe: each goes into its box, and the profile file "&Gatavs" saves shows what the box kept.
#include "encodings/cp1257.h"
#include "tests/support/profile_inputs.h"
#include "text_session.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace tumsvaldis::testing {
namespace {

// What the other two boxes are offered, so that an empty answer fills them.
const std::array<std::string, 3> kOffered {"Anna", "30", "Lapsa"};

std::string ProfileFile(const std::array<std::string, 3>& lines)
{
    return lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n";
}

class ProfileInputTest : public ::testing::TestWithParam<ProfileInput> { };

// The box under test starts empty. An input the box keeps nothing of is asked again, and the empty
// answers after it leave the box empty until the input ends: the file then stays as it was, with
// that box's line empty.
TEST_P(ProfileInputTest, TheAnswerLeavesWhatTheDialogsBoxKeeps)
{
    const ProfileInput& input = GetParam();
    const auto index = static_cast<std::size_t>(input.box);
    std::array<std::string, 3> before = kOffered;
    before.at(index).clear();
    std::string answers = "j\n";
    for (std::size_t box = 0; box < before.size(); ++box) {
        answers += (box == index ? input.text : std::string()) + "\n";
    }
    TextSession run;
    run.PutCatalogue();
    run.Put("user.dat", ProfileFile(before));

    EXPECT_EQ(run.Run(answers, {"--seed", "1"}), 0);

    std::array<std::string, 3> after = kOffered;
    after.at(index) = input.kept;
    EXPECT_EQ(run.File("user.dat"), EncodeCp1257(ProfileFile(after)));
}

INSTANTIATE_TEST_SUITE_P(Inputs, ProfileInputTest, ::testing::ValuesIn(kProfileInputs),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis::testing
