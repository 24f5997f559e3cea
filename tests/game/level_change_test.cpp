// SPDX-License-Identifier: GPL-3.0-or-later
#include "career_fixture.h"

namespace tumsvaldis::testing {
namespace {

// The log fixes the order: level, draw, then catalogue. Risk 100 at rank 7 gives 7 * 10 = 70 and
// 70 * 100 * 7 / 10 = 4900.
TEST_F(CareerTest, ALevelChangeRollsForTheNewRankBeforeReadingTheCatalogue)
{
    StartWith(40, 57);
    random.Queue({100});
    const int opensBefore = files.opens["crime.dat"];

    state.Level.Set(7);

    EXPECT_EQ(log, (Log {"level 7", "draw 100", "crimes R7 title"}));
    EXPECT_EQ(ShownOffer(), (Offer {100, 70, 4900}));
    // The catalogue is opened once for each level change, not once for each text.
    EXPECT_EQ(files.opens["crime.dat"], opensBefore + 1);
    EXPECT_EQ(state.Statuss.Get(), "R7 title");
    EXPECT_EQ(state.Crimes.Get(),
        (std::vector<std::string> {"R7 title", "R7 crime 1", "R7 crime 2", "R7 crime 3", "R7 crime 4",
            "R7 crime 5", "R7 crime 6", "R7 crime 7"}));
}

TEST_F(CareerTest, WithoutCatalogueTheRankHasEmptyTextsAndStillARolledOffer)
{
    // Removed before the start, so both the opening rank and the later change to rank 7 find no
    // catalogue. The eight entries stay, each empty, and the offer needs only the level and the
    // draw.
    files.files.erase("crime.dat");

    StartWith(40, 57);

    EXPECT_EQ(state.Statuss.Get(), "");
    EXPECT_EQ(state.Crimes.Get(), std::vector<std::string>(8));
    EXPECT_EQ(ShownOffer(), (Offer {57, 5, 28}));

    random.Queue({64});
    state.Level.Set(7);
    EXPECT_EQ(state.Statuss.Get(), "");
    EXPECT_EQ(ShownOffer(), OfferFor(7, 64));
}

TEST_F(CareerTest, ALevelChangeKeepsTheSelectedOption)
{
    StartWith(40, 57);
    random.Queue({30});
    career.SelectCrime(4);
    random.Queue({30});

    state.Level.Set(3);

    EXPECT_EQ(state.Selected.Get(), 4);
    // The selection moved the day from 1 to 2; the level change must not add another.
    EXPECT_EQ(state.Diena.Get(), 2);
}

TEST_F(CareerTest, AnEditOfTheCatalogueShowsAtTheNextLevelChange)
{
    StartWith(40, 57);
    files.files["crime.dat"] = "Jauns tituls\r\n";
    random.Queue({30});

    state.Level.Set(2);

    // The edited catalogue has a single line, and that line fills all eight entries.
    EXPECT_EQ(state.Crimes.Get(), std::vector<std::string>(8, "Jauns tituls"));
}

} // namespace
} // namespace tumsvaldis::testing
