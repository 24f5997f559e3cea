// SPDX-License-Identifier: GPL-3.0-or-later
#include "career_fixture.h"
#include "tests/support/test_names.h"

namespace tumsvaldis::testing {
namespace {

TEST(BribeQuestion, NamesHundredPerRank)
{
    // The bribe is 100 for each rank, so rank 3 is asked for 300.
    EXPECT_EQ(
        BribeQuestion(3), "Vecais, tevi pieķēra! Lai atmāzētos tev ir jāmaksā 300 naudiņas. Vai maksāsi?");
    EXPECT_EQ(BribeFor(1), 100);
    EXPECT_EQ(BribeFor(10), 1000);
}

TEST_F(CareerTest, PayingNeedsTheWholeBribe)
{
    StartWith(40, 57);

    // One short of the 100 due at rank 1.
    state.Navars.Set(99);
    EXPECT_FALSE(career.CanPayBribe());
    EXPECT_EQ(career.BribeQuestion(), BribeQuestion(1));

    state.Navars.Set(100);
    EXPECT_TRUE(career.CanPayBribe());
}

TEST_F(CareerTest, PayingShowsTheGameThenTakesMoneyAndADayThenClosesAndArmsTheRoll)
{
    StartWith(40, 57);
    random.Queue({70});
    // A rating of 60 lifts the game to rank 4, and that change rolls a new offer, which uses up
    // the 70 queued above. The log is cleared afterwards, so it shows the payment alone.
    state.Reitings.Set(60);
    state.Navars.Set(1000);
    log.clear();

    career.PayBribe();

    EXPECT_EQ(state.Level.Get(), 4);
    // Rank 4 costs 400, and 1000 - 400 leaves 600. The rating is untouched by paying.
    EXPECT_EQ(state.Navars.Get(), 600);
    EXPECT_EQ(state.Reitings.Get(), 60);
    // The next roll is only armed here, not drawn, so no "draw" appears.
    EXPECT_EQ(log, (Log {"show main", "day 2", "close arrest", "arm roll"}));
}

TEST_F(CareerTest, PayingExactlyTheBribeLeavesNothing)
{
    StartWith(40, 57);
    state.Navars.Set(100);

    career.PayBribe();

    EXPECT_EQ(state.Navars.Get(), 0);
}

TEST_F(CareerTest, RefusingTakesTheOfferedRatingAndThreeDaysAndResetsTheRank)
{
    StartWith(40, 57);
    random.Queue({50});
    // This lifts the rank to 2 and spends the 50 on a new offer. The offered rating must therefore
    // be set after it, or the roll would overwrite the 35.
    state.Reitings.Set(20);
    state.Reit.Set(35);
    state.Navars.Set(5000);
    random.Queue({66});
    log.clear();

    career.RefuseBribe();

    // 20 - 35 = -15: the rating may go below zero, and the rank falls back to 1. That change of
    // rank draws the 66 before the three days pass, from day 1 to day 4.
    EXPECT_EQ(state.Reitings.Get(), -15);
    EXPECT_EQ(state.Navars.Get(), 5000);
    EXPECT_EQ(state.Level.Get(), 1);
    EXPECT_EQ(log,
        (Log {"show main", "level 1", "draw 66", "crimes R1 title", "day 4", "close arrest", "arm roll"}));
}

TEST_F(CareerTest, RefusingOnDay147ReachesDay150AndTheSeasonGoesOn)
{
    StartWith(40, 57);
    JumpToDay(147);

    career.RefuseBribe();

    // Three days from 147 reach 150, which is still within the season; it ends only on day 151.
    EXPECT_EQ(state.Diena.Get(), 150);
    EXPECT_EQ(log, (Log {"show main", "day 150", "close arrest", "arm roll"}));
}

// The day the answer is given on, whether the bribe is paid, and the day shown after it.
struct SeasonEndingAnswer {
    int day;
    bool pays;
    int lastDay;
};

class AnswerEndingTheSeason : public CareerTest, public ::testing::WithParamInterface<SeasonEndingAnswer> { };

TEST_P(AnswerEndingTheSeason, TellsTheOutcomeWhileTheDialogIsOpenAndLeavesTheGameHidden)
{
    const SeasonEndingAnswer& answer = GetParam();
    StartWith(40, 57);
    // Exactly the bribe at rank 1, so the paying case can pay.
    state.Navars.Set(100);
    JumpToDay(answer.day);

    if (answer.pays) {
        career.PayBribe();
    } else {
        career.RefuseBribe();
    }

    // The season's end runs inside the day change, so its message and the profile come before the
    // arrest dialog closes. "hide main" follows "show main", and nothing shows the game again.
    EXPECT_EQ(log,
        (Log {"show main", "day " + std::to_string(answer.lastDay),
            "tell error Lūzeris: Nekā... Ir labāki ļautiņi par tevi!", "open profile", "hide main",
            "close arrest", "arm roll"}));
}

// Refusing costs three days and paying one, so 148 is the first day on which a refusal passes 150,
// and 150 the only one for a payment.
INSTANTIATE_TEST_SUITE_P(LastDays, AnswerEndingTheSeason,
    ::testing::Values(SeasonEndingAnswer {148, false, 151}, SeasonEndingAnswer {149, false, 152},
        SeasonEndingAnswer {150, false, 153}, SeasonEndingAnswer {150, true, 151}),
    [](const auto& info) {
        // Day 150 appears twice, so the prefix is what keeps the test names unique.
        return (info.param.pays ? "PayingOnDay" : "RefusingOnDay") + std::to_string(info.param.day);
    });

} // namespace
} // namespace tumsvaldis::testing
