// The window game ended by a termination signal while the season's outcome waits in its message
// box: the box counts as answered, the new leader is saved as the close boxes would save it, the
// finished season is in the history, and the program ends as the signal would.
#include "session/termination_request.h"
#include "tests/support/child_program.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tumsvaldis::testing {
namespace {

class WindowTerminationTest : public TemporaryFolder, public ::testing::WithParamInterface<int> { };

TEST_P(WindowTerminationTest, AtTheOutcomeTakesItAsAnsweredSavesTheLeaderAndEndsAsTheSignal)
{
    const int signal = GetParam();
    std::filesystem::copy_file(
        std::filesystem::path(TUMSVALDIS_DATA_DIR) / "crime.dat", folder_ / "crime.dat");
    WriteRaw("Top.dat", "Vecais\r\n0\r\n");
    ChildProgram game({TUMSVALDIS_WINDOW_GAME}, folder_, {"QT_QPA_PLATFORM=offscreen"});
    ASSERT_TRUE(game.WaitForLine("waiting: Jauns līderis"));

    game.Signal(signal);

    EXPECT_EQ(Ended(game.Wait()), KilledBy(signal));
    EXPECT_EQ(ReadRaw("Top.dat"), "<Klicka>\r\n5\r\n");
    EXPECT_EQ(Entries(), (std::vector<std::string> {"Top.dat", "Vesture.csv", "crime.dat"}));
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowTerminationTest, ::testing::ValuesIn(kTerminationSignals),
    [](const auto& info) { return std::string("SIG") + sigabbrev_np(info.param); });

} // namespace
} // namespace tumsvaldis::testing
