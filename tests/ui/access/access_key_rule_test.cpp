// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/access_key_rule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace tumsvaldis::ui {
namespace {

using std::chrono::milliseconds;

struct PressCase {
    std::string name;
    milliseconds sinceReturn;
    bool autoRepeat;
    bool deliberate;
};

class AccessKeyRule : public ::testing::TestWithParam<PressCase> { };

TEST_P(AccessKeyRule, TakesOnlyDeliberatePresses)
{
    EXPECT_EQ(IsDeliberatePress(GetParam().sinceReturn, GetParam().autoRepeat), GetParam().deliberate);
}

// The reported hazard: Alt+J pays the bribe, and the second press, 120 ms later, reaches the main
// window that has just come back, where Alt+J starts a new game.
INSTANTIATE_TEST_SUITE_P(Presses, AccessKeyRule,
    ::testing::Values(PressCase {"SecondPressOfADoubleTap", milliseconds {120}, false, false},
        PressCase {"RightAsTheWindowCameBack", milliseconds {0}, false, false},
        PressCase {"JustBeforeTheWindowHasSettled", kSettleTime - milliseconds {1}, false, false},
        PressCase {"AsTheWindowHasSettled", kSettleTime, false, true},
        PressCase {"LongAfter", milliseconds {60000}, false, true},
        PressCase {"HeldKeyLongAfter", milliseconds {60000}, true, false},
        PressCase {"HeldKeyFromTheDialog", milliseconds {30}, true, false}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });

} // namespace
} // namespace tumsvaldis::ui
