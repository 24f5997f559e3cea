#include "career_fixture.h"
#include "tests/test_names.h"

namespace tumsvaldis::testing {
namespace {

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

    career.SelectCrime(0);

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(state.Diena.Get(), 1);
}

struct ArrestCase {
    int risk;
    int arrestRoll;
    bool arrested;
};

class ArrestTest : public CareerTest, public ::testing::WithParamInterface<ArrestCase> { };

TEST_P(ArrestTest, ArrestsWhenTheArrestRollIsBelowTheRisk)
{
    const ArrestCase& arrest = GetParam();
    StartWith(40, arrest.risk);
    random.Queue({arrest.arrestRoll});
    if (!arrest.arrested) {
        random.Queue({50, 50});
    }

    career.CommitCrime();

    ASSERT_FALSE(log.size() < 2);
    EXPECT_EQ(log[1] == "hide main", arrest.arrested);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, ArrestTest,
    ::testing::Values(ArrestCase {11, 11, false}, ArrestCase {57, 56, true}, ArrestCase {57, 57, false},
        ArrestCase {57, 58, false}, ArrestCase {100, 99, true}, ArrestCase {100, 100, false},
        ArrestCase {12, 11, true}),
    [](const auto& info) {
        return "Risk" + std::to_string(info.param.risk) + "Roll" + std::to_string(info.param.arrestRoll);
    });

TEST_F(CareerTest, AnArrestHidesTheGameAndOpensTheDialogChangingNothing)
{
    StartWith(40, 90);
    random.Queue({20});

    career.CommitCrime();

    EXPECT_EQ(log, (Log {"draw 20", "hide main", "open arrest"}));
    EXPECT_EQ(state.Diena.Get(), 1);
    EXPECT_EQ(state.Navars.Get(), 0);
    EXPECT_EQ(state.Reitings.Get(), 0);
    EXPECT_EQ(ShownOffer(), (Offer {90, 9, 81}));
}

TEST_F(CareerTest, ASuccessfulCrimePaysTheOfferThenCostsADayThenRollsLast)
{
    StartWith(40, 57);
    random.Queue({100, 33});

    career.CommitCrime();

    EXPECT_EQ(log, (Log {"draw 100", "day 2", "draw 33"}));
    EXPECT_EQ(state.Navars.Get(), 28);
    EXPECT_EQ(state.Reitings.Get(), 5);
    EXPECT_EQ(ShownOffer(), (Offer {33, 3, 9}));
}

TEST_F(CareerTest, ACrimeThatLiftsTheRankChangesItBeforeTheDayPasses)
{
    StartWith(40, 57);
    state.Reitings.Set(5);
    log.clear();
    random.Queue({100, 80, 44});

    career.CommitCrime();

    EXPECT_EQ(state.Reitings.Get(), 10);
    EXPECT_EQ(log, (Log {"draw 100", "level 2", "draw 80", "crimes R2 title", "day 2", "draw 44"}));
    EXPECT_EQ(ShownOffer(), (Offer {44, 8, 70}));
}

TEST_F(CareerTest, ARatingChangeWithinTheBandReloadsAndRollsNothing)
{
    StartWith(40, 57);

    state.Reitings.Set(9);

    EXPECT_TRUE(log.empty());
}

TEST_F(CareerTest, TheDeferredRollRollsOnce)
{
    StartWith(40, 57);
    random.Queue({88});

    career.DeferredRoll();

    EXPECT_EQ(log, (Log {"draw 88"}));
    EXPECT_EQ(ShownOffer(), (Offer {88, 8, 70}));
}

} // namespace
} // namespace tumsvaldis::testing
