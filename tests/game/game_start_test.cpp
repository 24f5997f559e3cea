// SPDX-License-Identifier: GPL-3.0-or-later
#include "career_fixture.h"

namespace tumsvaldis::testing {
namespace {

// A start takes two draws. The level change uses 40 and the selection of the first crime uses 70,
// so the offer left on show is that of 70: at rank 1 it is 7 and 49. A test that starts a game
// must therefore queue two numbers.
TEST_F(CareerTest, StartRollsForRankOneLoadsItsCrimesThenSelectsTheFirstCrime)
{
    random.Queue({40, 70});

    career.Start();

    EXPECT_EQ(log,
        (Log {"level 1", "draw 40", "crimes R1 title", "draw 70", "day 1", "boss Rekordu nav!", "punkti 0"}));
    EXPECT_EQ(state.Level.Get(), 1);
    EXPECT_EQ(state.Selected.Get(), 0);
    EXPECT_EQ(state.Diena.Get(), 1);
    EXPECT_EQ(state.Reitings.Get(), 0);
    EXPECT_EQ(state.Navars.Get(), 0);
    EXPECT_EQ(ShownOffer(), (Offer {70, 7, 49}));
    EXPECT_EQ(state.Statuss.Get(), "R1 title");
    EXPECT_EQ(state.Crimes.Get().size(), 8U);
    // Entry 0 holds the title of the rank, so the last of the eight entries is crime 7.
    EXPECT_EQ(state.Crimes.Get()[7], "R1 crime 7");
}

TEST_F(CareerTest, StartShowsTodayAndKeepsTheProfilePlaceholders)
{
    StartWith(40, 70);

    EXPECT_EQ(state.Datums.Get(), "8. janvāris - otrdiena");
    EXPECT_EQ(state.Vards.Get(), "<Vards>");
    EXPECT_EQ(state.Vecums.Get(), "<Vecums>");
    EXPECT_EQ(state.Klicka.Get(), "<Klicka>");
}

TEST_F(CareerTest, TheProfileTakenFillsTheCardAndCostsNothing)
{
    StartWith(40, 70);
    // Copied before the profile is taken, so that the comparison below would notice a new roll.
    const Offer offer = ShownOffer();

    career.TakeProfile({"Jānis", "27", "Zibens"});

    EXPECT_EQ(state.Vards.Get(), "Jānis");
    EXPECT_EQ(state.Vecums.Get(), "27");
    EXPECT_EQ(state.Klicka.Get(), "Zibens");
    EXPECT_EQ(state.Diena.Get(), 1);
    EXPECT_EQ(ShownOffer(), offer);
    // An empty log rules out a draw, a new day or a message caused by the profile.
    EXPECT_TRUE(log.empty());
}

TEST_F(CareerTest, StartReadsTheLeaderRecord)
{
    files.files["top.dat"] = "\xDEiglais\r\n250\r\n"; // "Ž" in Windows-1257

    StartWith(40, 70);

    EXPECT_EQ(state.Boss.Get(), "Žiglais");
    EXPECT_EQ(state.Punkti.Get(), "250");
}

TEST_F(CareerTest, StartWithoutLeaderFileShowsNoRecord)
{
    StartWith(40, 70);

    EXPECT_EQ(state.Boss.Get(), "Rekordu nav!");
    EXPECT_EQ(state.Punkti.Get(), "0");
}

// One line is too short to be a record, so the game shows the placeholder texts. Unlike a file
// that cannot be read, this one is written over at the end, even though the game never changed the
// record.
TEST_F(CareerTest, AOneLineLeaderFileGivesNoRecordAndTheGameReadsAndWritesOnNormally)
{
    files.files["top.dat"] = "Vienrindis\r\n";
    StartWith(40, 70);
    EXPECT_EQ(state.Boss.Get(), "Rekordu nav!");
    EXPECT_EQ(state.Punkti.Get(), "0");

    // A rating of 10 is the lowest of rank 2, and the rank change needs one draw of its own.
    random.Queue({50});
    state.Reitings.Set(10);
    EXPECT_EQ(state.Statuss.Get(), "R2 title");

    ASSERT_EQ(career.End(), SaveResult::Saved);
    EXPECT_EQ(files.files["top.dat"], "Rekordu nav!\r\n0\r\n");
}

TEST_F(CareerTest, TheRecordWrittenAtTheEndOfOneGameIsReadByTheNext)
{
    StartWith(40, 70);
    state.Boss.Set("Ēnu Kārlis");
    state.Punkti.Set("912");
    EXPECT_EQ(career.End(), SaveResult::Saved);

    // The second game shares only the shell, the random source and the files with the first, so
    // the record can reach it through the file alone.
    Career next {shell, random, files};
    random.Queue({40, 70});
    next.Start();

    EXPECT_EQ(next.State().Boss.Get(), "Ēnu Kārlis");
    EXPECT_EQ(next.State().Punkti.Get(), "912");
}

// Only the caller learns of it: the game ends as always, with no message and no change of the
// record shown.
TEST_F(CareerTest, AFailedLeaderWriteIsToldToTheCallerNotThePlayer)
{
    files.files["top.dat"] = "Vecais\r\n5\r\n";
    StartWith(40, 70);
    state.Punkti.Set("6");
    // Setting the points is logged too; without this the log could not be empty at the end.
    log.clear();
    files.writesFail = SaveResult::DiskFull;

    EXPECT_NE(career.End(), SaveResult::Saved);

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(state.Punkti.Get(), "6");
}

// A record that is there but cannot be read is no record to the game, and is not wiped at its end.
TEST_F(CareerTest, AnUnreadableRecordIsKeptUnlessTheGameChangesIt)
{
    files.files["top.dat"] = "Vecais\r\n5\r\n";
    files.unreadable.insert("top.dat");
    StartWith(40, 70);
    EXPECT_EQ(state.Boss.Get(), "Rekordu nav!");

    EXPECT_EQ(career.End(), SaveResult::Kept);
    EXPECT_EQ(files.files["top.dat"], "Vecais\r\n5\r\n");
}

// The unreadable record already showed as "Rekordu nav!" and 0, and the removal sets the same
// texts again. The texts alone therefore cannot tell that the player asked for a wipe, yet the end
// of the game must write it.
TEST_F(CareerTest, ARecordRemovedByThePlayerIsWrittenOverAnUnreadableOne)
{
    files.files["top.dat"] = "Vecais\r\n5\r\n";
    files.unreadable.insert("top.dat");
    StartWith(40, 70);
    shell.answer = true;
    career.RemoveLeader();
    files.unreadable.clear();

    EXPECT_EQ(career.End(), SaveResult::Saved);
    EXPECT_EQ(files.files["top.dat"], "Rekordu nav!\r\n0\r\n");
}

// Two games sharing one record: the one that did not change it leaves the other's new record.
TEST_F(CareerTest, ARecordChangedBehindTheGameIsKeptWhenTheGameDidNotChangeIt)
{
    files.files["top.dat"] = "Vecais\r\n5\r\n";
    StartWith(40, 70);

    // The game still holds "Vecais" and 5 as read at its start. Writing them back would lose the
    // 700 points stored meanwhile.
    files.ChangeBehindTheGame("top.dat", "Cits\r\n700\r\n");

    EXPECT_EQ(career.End(), SaveResult::Kept);
    EXPECT_EQ(files.files["top.dat"], "Cits\r\n700\r\n");
}

} // namespace
} // namespace tumsvaldis::testing
