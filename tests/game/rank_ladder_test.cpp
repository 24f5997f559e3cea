// SPDX-License-Identifier: GPL-3.0-or-later
#include "career_fixture.h"

#include <gmock/gmock.h>

namespace tumsvaldis::testing {
namespace {

// Each pair of neighbours holds the last rating of one rank and the first of the next, such as 9
// and 10. The last assignment counts, which puts 899 on rank 10 although it also matches rank 9.
TEST(LadderAssignments, PutsEveryBorderRatingOnItsRank)
{
    const std::vector<std::pair<int, int>> ranks {{-5000, 1}, {-1, 1}, {0, 1}, {9, 1}, {10, 2}, {29, 2},
        {30, 3}, {59, 3}, {60, 4}, {99, 4}, {100, 5}, {149, 5}, {150, 6}, {299, 6}, {300, 7}, {449, 7},
        {450, 8}, {649, 8}, {650, 9}, {898, 9}, {899, 10}, {900, 10}, {100000, 10}};
    for (const auto& [reitings, level] : ranks) {
        EXPECT_EQ(LadderAssignments(reitings).back(), level) << "rating " << reitings;
    }
}

TEST(LadderAssignments, OnlyRating899MatchesTwoTests)
{
    // The order matters, because the assignments are carried out one after the other and the last
    // one stays.
    EXPECT_THAT(LadderAssignments(899), ::testing::ElementsAre(9, 10));
    for (int reitings = -100; reitings <= 2000; ++reitings) {
        if (reitings != 899) {
            EXPECT_EQ(LadderAssignments(reitings).size(), 1U) << "rating " << reitings;
        }
    }
}

TEST_F(CareerTest, Rating899PassesThroughRankNineToRankTen)
{
    StartWith(40, 57);
    // Two draws, since each of the two level changes rolls its own offer. The second one stays on
    // show: 30 at rank 10 gives 30 and 900.
    random.Queue({20, 30});

    state.Reitings.Set(899);

    EXPECT_EQ(
        log, (Log {"level 9", "draw 20", "crimes R9 title", "level 10", "draw 30", "crimes R10 title"}));
    EXPECT_EQ(state.Level.Get(), 10);
    EXPECT_EQ(ShownOffer(), (Offer {30, 30, 900}));
}

TEST_F(CareerTest, AFallingRatingMovesTheRankDown)
{
    StartWith(40, 57);
    random.Queue({50});
    // 152 lies in rank 6, which starts at 150, so the drop to 140 crosses one border into rank 5.
    state.Reitings.Set(152);
    random.Queue({60});
    log.clear();

    state.Reitings.Set(140);

    EXPECT_EQ(state.Level.Get(), 5);
    EXPECT_EQ(state.Statuss.Get(), "R5 title");
    EXPECT_EQ(state.Crimes.Get()[1], "R5 crime 1");
    EXPECT_EQ(ShownOffer(), OfferFor(5, 60));
    EXPECT_EQ(log, (Log {"level 5", "draw 60", "crimes R5 title"}));
}

TEST_F(CareerTest, ANegativeRatingKeepsRankOne)
{
    StartWith(40, 57);
    random.Queue({50});
    // First up to rank 2, so that the negative rating has to bring the rank back to 1 and not
    // merely leave it there.
    state.Reitings.Set(20);
    random.Queue({50});

    state.Reitings.Set(-15);

    EXPECT_EQ(state.Level.Get(), 1);
    EXPECT_EQ(state.Statuss.Get(), "R1 title");
}

} // namespace
} // namespace tumsvaldis::testing
