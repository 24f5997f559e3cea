// SPDX-License-Identifier: GPL-3.0-or-later
// The history of seasons from a pipe: seasons played by the program one after another, then shown by
// "v" and printed by --history.
#include "platform/folder_lock.h"
#include "text_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace tumsvaldis::testing {
namespace {

using Lines = std::vector<std::string>;

// Commits every turn and refuses every bribe, to the season's end; the input ends at the profile
// form.
std::string WholeSeason()
{
    std::string lines;
    // A season has 150 days, and each commit or refusal spends at least one, so 200 pairs outlast
    // it. The surplus lines cannot start another season: an "f" may fill the name box, but the age
    // box takes digits only and, with no saved profile to offer, refuses an empty answer.
    for (int i = 0; i < 200; ++i) {
        lines += "\nf\n";
    }
    return lines;
}

// The lines that match, in order.
Lines Matching(const Lines& output, const std::string& pattern)
{
    const std::regex expression(pattern);
    Lines found;
    // regex_match must cover the whole line, so a pattern has to spell out the leading spaces and
    // end in ".*" where the rest is free.
    std::copy_if(output.begin(), output.end(), std::back_inserter(found),
        [&expression](const std::string& line) { return std::regex_match(line, expression); });
    return found;
}

// The line must be equal in full; where it stands in the output is not checked.
bool Holds(const Lines& output, const std::string& line)
{
    return std::find(output.begin(), output.end(), line) != output.end();
}

// The two rows of the seasons that seeds 1 and 2 play, newest first; the date is today's, with
// its year.
const std::string kDate = R"(\d{4}-\d\d-\d\d \d\d:\d\d)";
// These are patterns, hence the escaped dots. Seed 2 is played last, so its -109 is row 1 and seed
// 1's -58 is row 2.
const Lines kRows {"  1\\.  " + kDate + "   <Klicka>         -109            1 Atmarozs",
    "  2\\.  " + kDate + "   <Klicka>          -58            1 Atmarozs"};

// Output() holds the latest run alone, so the seasons played here do not show up in what a test
// checks.
class HistoryFromAPipe : public ::testing::Test {
protected:
    void SetUp() override
    {
        run.PutCatalogue();
        // The order of the two runs decides the row numbers. A failed assertion here also keeps
        // the test's body from running.
        ASSERT_EQ(run.Run(WholeSeason(), {"--seed", "1"}), 0);
        ASSERT_EQ(run.Run(WholeSeason(), {"--seed", "2"}), 0);
    }

    TextSession run;
};

TEST_F(HistoryFromAPipe, VShowsTheSeasonsNewestFirstAndChartsTheNewest)
{
    ASSERT_EQ(run.Run("v\n", {"--seed", "3"}), 0);

    const Lines& output = run.Output();
    EXPECT_TRUE(Holds(output, " Nr.  Beigās             Kļička         Punkti  Līderis   Pakāpe"));
    // Equal lists mean that no numbered row exists besides the two expected; the next two checks
    // make each appear once.
    EXPECT_EQ(Matching(output, "  \\d\\.  .*"), Matching(output, kRows[0] + "|" + kRows[1]));
    EXPECT_EQ(Matching(output, kRows[0]).size(), 1U);
    EXPECT_EQ(Matching(output, kRows[1]).size(), 1U);
    EXPECT_TRUE(Holds(output, "1. sezona: <Klicka>, punkti: -109"));
    // Eight chart rows, with the highest rating beside the top one and the lowest beside the
    // bottom one. The bars are alternatives, not a bracket class, because std::regex compares
    // bytes here and each bar is three bytes long.
    EXPECT_EQ(Matching(output, "(  -6| {4}|-122) │.*(▁|▂|▃|▄|▅|▆|▇|█).*").size(), 8U);
    EXPECT_TRUE(Holds(output,
        "150 dienās reitings bija no -122 līdz -6, augstākais 33. dienā. Aresti: 37, pakāpes maiņas: 0, "
        "navars beigās: 635."));
    // The mean of -58 and -109 is -83.5, shown as -84.
    EXPECT_TRUE(
        Holds(output, "Sezonas: 2; labākie punkti -58, vidēji -84, pēdējā sezonā -109. Līdera rekorda nav."));
}

TEST_F(HistoryFromAPipe, VWithARowChartsThatSeason)
{
    // Rows count from the newest, so row 2 is the season of seed 1.
    ASSERT_EQ(run.Run("v 2\n", {"--seed", "3"}), 0);

    EXPECT_TRUE(Holds(run.Output(), "2. sezona: <Klicka>, punkti: -58"));
    EXPECT_TRUE(Holds(run.Output(),
        "150 dienās reitings bija no -58 līdz 22, augstākais 35. dienā. Aresti: 35, pakāpes maiņas: 6, "
        "navars beigās: 993."));
}

TEST_F(HistoryFromAPipe, TheChartIsPlainAsciiOutsideUtf8)
{
    ASSERT_EQ(run.Run("v\n", {"--seed", "3"}, "C"), 0);

    const Lines& output = run.Output();
    EXPECT_EQ(Matching(output, "(  -6| {4}|-122) \\|.*[.:#].*").size(), 8U);
    for (const std::string& line : output) {
        // Every byte of a non-ASCII UTF-8 character has the top bit set, and the mask finds it
        // whether char is signed or not.
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char byte) { return (byte & 0x80) == 0; }))
            << line;
    }
}

TEST_F(HistoryFromAPipe, TheHistoryOptionPrintsTheWholeTableAndPlaysNothing)
{
    const std::optional<std::string> leaderFile = run.File("Top.dat");

    // Were a game played, the empty line would commit a crime.
    ASSERT_EQ(run.Run("\n", {"--text", "--history"}), 0);

    const Lines& output = run.Output();
    // The heading, two seasons and the summary.
    ASSERT_EQ(output.size(), 4U);
    EXPECT_EQ(output[0], " Nr.  Beigās             Kļička         Punkti  Līderis   Pakāpe");
    EXPECT_TRUE(std::regex_match(output[1], std::regex(kRows[0])));
    EXPECT_TRUE(std::regex_match(output[2], std::regex(kRows[1])));
    EXPECT_EQ(
        output[3], "Sezonas: 2; labākie punkti -58, vidēji -84, pēdējā sezonā -109. Līdera rekorda nav.");
    EXPECT_EQ(run.File("Top.dat"), leaderFile);
}

TEST_F(HistoryFromAPipe, TheHistoryOptionReadsWhileAGamePlaysInTheFolder)
{
    // The lock is held until the test ends. Starting a game in this folder would fail, while
    // reading the history must not.
    const platform::FolderLock runningGame(run.Folder().string());
    ASSERT_EQ(runningGame.Result(), platform::FolderLock::Outcome::Taken);

    ASSERT_EQ(run.Run("", {"--history"}), 0);

    EXPECT_EQ(run.Output().size(), 4U);
}

TEST_F(HistoryFromAPipe, TellsTheLeadersRecordOnlyWhereThereIsOne)
{
    std::filesystem::remove(run.Folder() / "Top.dat");
    ASSERT_EQ(run.Run("v\n", {"--seed", "3"}), 0);
    EXPECT_TRUE(Holds(
        run.Output(), "Sezonas: 2; labākie punkti -58, vidēji -84, pēdējā sezonā -109. Līdera rekorda nav."));

    // The run before ended with its input and so saved a record of its own; this one replaces it.
    run.Put("Top.dat", "Vilks\r\n250\r\n");
    ASSERT_EQ(run.Run("", {"--history"}), 0);
    EXPECT_EQ(run.Output().back(),
        "Sezonas: 2; labākie punkti -58, vidēji -84, pēdējā sezonā -109. Līdera rekords: 250.");
}

TEST_F(HistoryFromAPipe, NamesTheRowAskedForThatTheTableLacks)
{
    // A negative number is still read as a row, and the answer repeats it with the range that
    // exists.
    ASSERT_EQ(run.Run("v -3\n", {"--seed", "3"}), 0);
    EXPECT_TRUE(Holds(run.Output(), "Tabulā nav -3. rindas; ir rindas no 1 līdz 2."));
}

TEST(HistoryFromAnUnfinishedSeason, IsEmpty)
{
    TextSession run;
    run.PutCatalogue();
    ASSERT_EQ(run.Run("\n\n\n", {"--seed", "1"}), 0);
    ASSERT_EQ(run.Run("", {"--history"}), 0);

    // Three turns fall far short of 150 days, and an unfinished season must not create the file.
    EXPECT_EQ(run.File("Vesture.csv"), std::nullopt);
    EXPECT_EQ(run.Output(), Lines {"Pabeigtu sezonu vēl nav. Līdera rekorda nav."});
}

} // namespace
} // namespace tumsvaldis::testing
