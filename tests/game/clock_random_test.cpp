// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/career_rules.h"
#include "game/clock_random.h"

#include <gtest/gtest.h>

#include <array>

namespace tumsvaldis {
namespace {

// Draws made back to back, far faster than the clock's tick on many systems, must not repeat
// one another: the arrest roll would otherwise echo the risk just drawn.
TEST(ClockRandom, BackToBackDrawsAreIndependent)
{
    ClockRandom random;
    constexpr int kDraws = 90000;
    std::array<int, 101> counts {};
    int repeats = 0;
    int previous = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double u = random.Draw();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const int percent = DrawPercent(random);
        ++counts.at(percent);
        repeats += percent == previous ? 1 : 0;
        previous = percent;
    }
    // Independent draws repeat the previous one about once in 90 times.
    EXPECT_LT(repeats, kDraws / 45);
    for (int percent = 11; percent <= 100; ++percent) {
        // Each value expected 1000 times; 700 is far out in the tail of a fair count.
        EXPECT_GT(counts.at(percent), 700) << percent;
    }
}

} // namespace
} // namespace tumsvaldis
