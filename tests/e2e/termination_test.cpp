// SPDX-License-Identifier: GPL-3.0-or-later
// The window game ended by a termination signal while the season's outcome waits in its message
// box: the box counts as answered, the new leader is saved as the close boxes would save it, the
// finished season is in the history, and the program ends as the signal would.
#include "session/termination_request.h"
#include "tests/support/child_program.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace tumsvaldis::testing {
namespace {

class GameAtTheOutcome : public TemporaryFolder {
protected:
    ChildProgram StartAtTheOutcome()
    {
        std::filesystem::copy_file(
            std::filesystem::path(TUMSVALDIS_DATA_DIR) / "lv" / "crime.dat", folder_ / "crime.dat");
        WriteRaw("Top.dat", "Vecais\r\n0\r\n");
        return ChildProgram({TUMSVALDIS_WINDOW_GAME}, folder_, {"QT_QPA_PLATFORM=offscreen"});
    }
};

class WindowTerminationTest : public GameAtTheOutcome, public ::testing::WithParamInterface<int> { };

TEST_P(WindowTerminationTest, AtTheOutcomeTakesItAsAnsweredSavesTheLeaderAndEndsAsTheSignal)
{
    const int signal = GetParam();
    ChildProgram game = StartAtTheOutcome();
    ASSERT_TRUE(game.WaitForLine("waiting: Jauns līderis"));

    game.Signal(signal);

    EXPECT_EQ(Ended(game.Wait()), KilledBy(signal));
    EXPECT_EQ(ReadRaw("Top.dat"), "<Klicka>\r\n5\r\n");
    EXPECT_EQ(Entries(), (std::vector<std::string> {"Top.dat", "Vesture.csv", "crime.dat"}));
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowTerminationTest, ::testing::ValuesIn(kTerminationSignals),
    [](const auto& info) { return std::string("SIG") + sigabbrev_np(info.param); });

// Killed outright while the outcome waits: the record is not saved, but the season is in the history.
TEST_F(GameAtTheOutcome, KilledThereHasKeptTheFinishedSeason)
{
    ChildProgram game = StartAtTheOutcome();
    ASSERT_TRUE(game.WaitForLine("waiting: Jauns līderis"));

    game.Signal(SIGKILL);

    EXPECT_EQ(Ended(game.Wait()), KilledBy(SIGKILL));
    EXPECT_EQ(ReadRaw("Top.dat"), "Vecais\r\n0\r\n");
    const std::string history = ReadRaw("Vesture.csv");
    EXPECT_EQ(std::count(history.begin(), history.end(), '\n'), 2) << history;
    EXPECT_NE(history.find("<Klicka>"), std::string::npos) << history;
}

} // namespace
} // namespace tumsvaldis::testing
