// SPDX-License-Identifier: GPL-3.0-or-later
#include "career_fixture.h"
#include "tests/support/test_names.h"

namespace tumsvaldis::testing {
namespace {

// The new risk is drawn before the day passes. At rank 1 the rating offered in these tests is a
// tenth of the risk without its fraction, so 25 gives 2.
TEST_F(CareerTest, SelectingACrimeRollsFirstThenCostsADay)
{
    StartWith(40, 70);
    random.Queue({25});

    career.SelectCrime(3);

    EXPECT_EQ(log, (Log {"draw 25", "day 2"}));
    EXPECT_EQ(state.Selected.Get(), 3);
    EXPECT_EQ(ShownOffer(), (Offer {25, 2, 5}));
}

TEST_F(CareerTest, SelectingTheCrimeAlreadySelectedIsNoSelection)
{
    StartWith(40, 70);

    // A started game has crime 0 selected, so this neither rolls nor costs a day.
    career.SelectCrime(0);

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(state.Diena.Get(), 1);
}

// The risk on offer, the roll drawn against it, and the whole log expected from the crime.
struct ArrestCase {
    int risk;
    int arrestRoll;
    Log effects;
};

class ArrestTest : public CareerTest, public ::testing::WithParamInterface<ArrestCase> { };

// A crime that goes free rolls the next offer, and one more for a new rank when it lifts the rank.
TEST_P(ArrestTest, ArrestsWhenTheArrestRollIsBelowTheRisk)
{
    const ArrestCase& arrest = GetParam();
    StartWith(40, arrest.risk);
    // An arrest uses only the first draw. Going free uses a second for the next offer, and a
    // change of rank uses the third.
    random.Queue({arrest.arrestRoll, 50, 50});

    career.CommitCrime();

    EXPECT_EQ(log, arrest.effects);
}

// The comparison is strict: at risk 57 a roll of 56 arrests, while 57 goes free. A risk of 100 is
// still no certain arrest, since a roll of 100 escapes it; its rating of 10 then lifts the rank to
// 2, hence the extra draw.
INSTANTIATE_TEST_SUITE_P(Boundaries, ArrestTest,
    ::testing::Values(ArrestCase {11, 11, {"draw 11", "day 2", "draw 50"}},
        ArrestCase {57, 56, {"draw 56", "hide main", "open arrest"}},
        ArrestCase {57, 57, {"draw 57", "day 2", "draw 50"}},
        ArrestCase {57, 58, {"draw 58", "day 2", "draw 50"}},
        ArrestCase {100, 99, {"draw 99", "hide main", "open arrest"}},
        ArrestCase {100, 100, {"draw 100", "level 2", "draw 50", "crimes R2 title", "day 2", "draw 50"}},
        ArrestCase {12, 11, {"draw 11", "hide main", "open arrest"}}),
    [](const auto& info) {
        return "Risk" + std::to_string(info.param.risk) + "Roll" + std::to_string(info.param.arrestRoll);
    });

TEST_F(CareerTest, AnArrestHidesTheGameAndOpensTheDialogChangingNothing)
{
    StartWith(40, 90);
    random.Queue({20});

    career.CommitCrime();

    // No day passes and no new offer is rolled, so the offer that led to the arrest still stands
    // when the bribe is answered.
    EXPECT_EQ(log, (Log {"draw 20", "hide main", "open arrest"}));
    EXPECT_EQ(state.Diena.Get(), 1);
    EXPECT_EQ(state.Navars.Get(), 0);
    EXPECT_EQ(state.Reitings.Get(), 0);
    EXPECT_EQ(ShownOffer(), (Offer {90, 9, 81}));
}

TEST_F(CareerTest, ASuccessfulCrimePaysTheOfferThenCostsADayThenRollsLast)
{
    StartWith(40, 57);
    // 100 goes free against risk 57, and 33 becomes the next offer's risk.
    random.Queue({100, 33});

    career.CommitCrime();

    EXPECT_EQ(log, (Log {"draw 100", "day 2", "draw 33"}));
    // The old offer is paid, 28 money and 5 rating for risk 57, not the one rolled at the end.
    EXPECT_EQ(state.Navars.Get(), 28);
    EXPECT_EQ(state.Reitings.Get(), 5);
    EXPECT_EQ(ShownOffer(), (Offer {33, 3, 9}));
}

TEST_F(CareerTest, ACrimeThatLiftsTheRankChangesItBeforeTheDayPasses)
{
    StartWith(40, 57);
    // Still rank 1, so this draws nothing. The crime's 5 then makes 10, where rank 2 begins.
    state.Reitings.Set(5);
    log.clear();
    random.Queue({100, 80, 44});

    career.CommitCrime();

    EXPECT_EQ(state.Reitings.Get(), 10);
    EXPECT_EQ(log, (Log {"draw 100", "level 2", "draw 80", "crimes R2 title", "day 2", "draw 44"}));
    // The change of rank rolls 80 first, but the roll after the day replaces it with 44. At rank 2
    // the rating offered is doubled: 4 x 2 = 8.
    EXPECT_EQ(ShownOffer(), (Offer {44, 8, 70}));
}

TEST_F(CareerTest, ARatingChangeWithinTheBandChangesNothingElse)
{
    StartWith(40, 57);

    // 9 is the last rating of rank 1; had the rank changed, a roll would have drawn from an empty
    // queue.
    state.Reitings.Set(9);

    EXPECT_TRUE(log.empty());
}

TEST_F(CareerTest, TheDeferredRollRollsOnce)
{
    StartWith(40, 57);
    random.Queue({88});

    // Only the offer changes: no day passes and no crime is selected or committed.
    career.DeferredRoll();

    EXPECT_EQ(log, (Log {"draw 88"}));
    EXPECT_EQ(ShownOffer(), (Offer {88, 8, 70}));
}

} // namespace
} // namespace tumsvaldis::testing
