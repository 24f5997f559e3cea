// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/spoken_board.h"

#include <gtest/gtest.h>

#include <string>

namespace tumsvaldis {
namespace {

// Day 4, rating 40, money 120, rank title, offer {risk, rating, money}, the leader and their points.
const BoardSnapshot kDayFour {4, 40, 120, "Atmarozs", {30, 8, 20}, "Zibens", "240"};

struct SummaryCase {
    // Also ends up in the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    // The board after one move from kDayFour. The summary is worked out from the two snapshots
    // alone, without being told which move it was.
    BoardSnapshot after;
    // A changed rating or amount comes with its difference: 40 to 48 reads 48 (+8). During the
    // season an unchanged one is left out, and the offer is told even when the new roll equals the
    // old. After the last day the rating is told in any case and the offer is dropped. Equal
    // boards give an empty text.
    std::string summary;
};

// GoogleTest picks this overload up to show the case by name in its messages.
void PrintTo(const SummaryCase& testCase, std::ostream* out) { *out << testCase.name; }

class ChangeSummaryTest : public ::testing::TestWithParam<SummaryCase> { };

TEST_P(ChangeSummaryTest, NamesWhatChangedAndTheNewOffer)
{
    EXPECT_EQ(ChangeSummary(kDayFour, GetParam().after), GetParam().summary);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Moves, ChangeSummaryTest, ::testing::Values(
    SummaryCase {"Selection", {5, 40, 120, "Atmarozs", {45, 12, 30}, "Zibens", "240"},
        "Diena 5 no 150; piedāvājums: risks 45%, reitings 12, navars 30."},
    SummaryCase {"Success", {5, 48, 140, "Atmarozs", {45, 12, 30}, "Zibens", "240"},
        "Diena 5 no 150, reitings 48 (+8), navars 140 (+20); piedāvājums: risks 45%, reitings 12, navars 30."},
    SummaryCase {"Promotion", {5, 120, 120, "Zaglis", {45, 12, 30}, "Zibens", "240"},
        "Diena 5 no 150, reitings 120 (+80), jauns statuss: Zaglis; piedāvājums: risks 45%, reitings 12, "
        "navars 30."},
    SummaryCase {"Refusal", {7, -10, 120, "Atmarozs", {30, 8, 20}, "Zibens", "240"},
        "Diena 7 no 150, reitings -10 (-50); piedāvājums: risks 30%, reitings 8, navars 20."},
    SummaryCase {"Payment", {5, 40, 20, "Atmarozs", {30, 8, 20}, "Zibens", "240"},
        "Diena 5 no 150, navars 20 (-100); piedāvājums: risks 30%, reitings 8, navars 20."},
    SummaryCase {"DeferredRoll", {4, 40, 120, "Atmarozs", {99, 21, 55}, "Zibens", "240"},
        "Piedāvājums: risks 99%, reitings 21, navars 55."},
    SummaryCase {"SeasonEnd", {kSeasonDays + 1, 250, 120, "Atmarozs", {30, 8, 20}, "Jānis", "250"},
        "Sezona beigusies, reitings 250 (+210), līderis: Jānis, reitings 250."},
    SummaryCase {"SeasonEndOnPayment", {kSeasonDays + 1, 40, 20, "Atmarozs", {30, 8, 20}, "Zibens", "240"},
        "Sezona beigusies, reitings 40, navars 20 (-100)."},
    SummaryCase {"LeaderRemoved", {4, 40, 120, "Atmarozs", {30, 8, 20}, "Rekordu nav!", "0"},
        "Līderis: Rekordu nav!, reitings 0; piedāvājums: risks 30%, reitings 8, navars 20."},
    SummaryCase {"RolledTheSameOffer", {5, 40, 120, "Atmarozs", {30, 8, 20}, "Zibens", "240"},
        "Diena 5 no 150; piedāvājums: risks 30%, reitings 8, navars 20."},
    SummaryCase {"Nothing", kDayFour, ""}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return info.param.name; });
// clang-format on

// A record as game start leaves it, with a profile and a leader.
class SpokenBoardTest : public ::testing::Test {
protected:
    SpokenBoardTest()
    {
        state.Vards.Set("Anna");
        state.Vecums.Set("25");
        state.Klicka.Set("Zibens");
        state.Statuss.Set("Atmarozs");
        // The rank's title comes first and its seven crimes after it, so the row has eight
        // entries.
        state.Crimes.Set({"Atmarozs", "c1", "c2", "c3", "c4", "c5", "c6", "c7"});
        // Counts the crimes from 0, without the title: 2 means c3, which stands at index 3 of the
        // row.
        state.Selected.Set(2);
        state.Diena.Set(3);
        state.Reitings.Set(15);
        state.Navars.Set(60);
        // Risk, Reit and Nav make up the offer. Their numbers differ from the player's own
        // Reitings and Navars, so a mix-up of the two shows in the text.
        state.Risk.Set(45);
        state.Reit.Set(12);
        state.Nav.Set(30);
        state.Boss.Set("Rekordu nav!");
        state.Punkti.Set("0");
        state.Datums.Set("16. decembris - trešdiena");
    }

    CareerState state;
};

TEST_F(SpokenBoardTest, ReadoutTellsTheCardTheSelectedOfferAndTheLeader)
{
    EXPECT_EQ(BoardReadout(state),
        "Vārds Anna, vecums 25, kļička Zibens; statuss Atmarozs, reitings 15, navars 60; Diena 3 no 150, "
        "šodien 16. decembris - trešdiena. Izvēlētais noziegums: c3; piedāvājums: risks 45%, reitings 12, "
        "navars 30. Līderis: Rekordu nav!, reitings 0.");
}

TEST_F(SpokenBoardTest, ReadoutBeforeTheFirstSelectionTellsTheOfferAlone)
{
    state.Selected.Set(kNoSelection);
    // The piece searched for runs from the money straight to the offer, so a selected crime named
    // in between would make the search fail. With no crime before it the offer opens its own
    // sentence, hence the capital letter.
    EXPECT_NE(BoardReadout(state).find("navars 60; Diena 3 no 150, šodien 16. decembris - trešdiena. "
                                       "Piedāvājums: risks 45%"),
        std::string::npos);
}

TEST_F(SpokenBoardTest, OptionsTellTheirPlaceAndTheSelectedOneItsOffer)
{
    // Places are told from 1 though options count from 0, and the 7 leaves out the title in the
    // row.
    EXPECT_EQ(OptionDescription(state, 0), "1 no 7");
    EXPECT_EQ(OptionDescription(state, 2), "3 no 7; piedāvājums: risks 45%, reitings 12, navars 30");
    EXPECT_EQ(OptionDescription(state, 6), "7 no 7");
}

TEST(PayRefusedReason, SaysWhyOnlyWhenTheMoneyFallsShortOfTheBribe)
{
    // The bribe is 100 times the first argument: 3 makes 300, and 299 is one short.
    EXPECT_EQ(PayRefusedReason(3, 299), "Samaksāt nevari: kukulis ir 300, bet tavs navars tikai 299.");
    // Having exactly the bribe is enough, and the empty text means there is nothing to explain.
    EXPECT_EQ(PayRefusedReason(3, 300), "");
    EXPECT_EQ(PayRefusedReason(10, 0), "Samaksāt nevari: kukulis ir 1000, bet tavs navars tikai 0.");
}

} // namespace
} // namespace tumsvaldis
