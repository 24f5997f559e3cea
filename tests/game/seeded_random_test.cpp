// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/career_rules.h"
#include "game/seeded_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace tumsvaldis {
namespace {

std::vector<int> Percents(SeededRandom& random, int count)
{
    std::vector<int> percents;
    percents.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        percents.push_back(DrawPercent(random));
    }
    return percents;
}

// A season replayed from its seed must see these numbers on every machine and in every later
// build; a change of the engine or of its scaling shows here first.
TEST(SeededRandom, DrawsTheSameSequenceEverywhere)
{
    SeededRandom one(1);
    EXPECT_EQ(Percents(one, 10), (std::vector {23, 23, 51, 12, 42, 93, 53, 17, 62, 68}));
    SeededRandom other(2026);
    EXPECT_EQ(Percents(other, 10), (std::vector {39, 69, 54, 79, 34, 73, 37, 94, 79, 15}));
}

TEST(SeededRandom, SameSeedSameDrawsOtherSeedOtherDraws)
{
    SeededRandom first(7);
    SeededRandom again(7);
    SeededRandom other(8);
    const std::vector<int> drawn = Percents(first, 50);
    EXPECT_EQ(Percents(again, 50), drawn);
    EXPECT_NE(Percents(other, 50), drawn);
}

TEST(SeededRandom, DrawsStayBelowOneAndReachEveryPercent)
{
    SeededRandom random(0);
    std::vector<int> counts(101, 0);
    for (int i = 0; i < 90000; ++i) {
        const double u = random.Draw();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        ++counts.at(11 + static_cast<int>(90 * u));
    }
    for (int percent = 11; percent <= 100; ++percent) {
        EXPECT_GT(counts.at(percent), 700) << percent;
    }
}

} // namespace
} // namespace tumsvaldis
