// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal program ended from outside in the middle of a season: by a termination signal while
// the season's outcome waits for Enter, or by an output that nobody reads any more. Either way the
// game ends as at the end of its input, saving the new leader, and then exits as the signal would.
#include "encodings/cp1257.h"
#include "session/termination_request.h"
#include "tests/support/child_program.h"
#include "text_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>

namespace tumsvaldis::testing {
namespace {

const std::string kOutcome = "Jauns līderis: Vecais... Tu esi labākais!";
const std::string kProfile = "Jānis\r\n25\r\nŽurka\r\n";
const std::string kNewRecord = "Žurka\r\n1\r\n";

// A new game under a profile, a commit and then selections, each a day, up to the day before the
// season's last selection, which beats the record of 0 with 1 point.
std::string UpToTheLastSelection()
{
    std::string lines = "j\nJānis\n25\nŽurka\n\n";
    for (int day = 2; day < 150; ++day) {
        lines += day % 2 == 0 ? "2\n" : "1\n";
    }
    return lines;
}
const std::string kLastSelection = "2\n";

class GameInAFolder {
public:
    GameInAFolder()
    {
        folder_.PutCatalogue();
        folder_.Put("Top.dat", "Vecais\r\n0\r\n");
    }

    ChildProgram Start() const
    {
        return ChildProgram({TUMSVALDIS_TEXT_PROGRAM, "--seed", "1"}, folder_.Folder(), {"LC_ALL=C.UTF-8"});
    }

    void ExpectTheNewLeaderAndTheProfileSaved() const
    {
        EXPECT_EQ(folder_.File("Top.dat"), EncodeCp1257(kNewRecord));
        EXPECT_EQ(folder_.File("User.dat"), EncodeCp1257(kProfile));
    }

    std::string History() const { return folder_.File("Vesture.csv").value_or(""); }

private:
    TextSession folder_;
};

class TerminationRequestTest : public ::testing::TestWithParam<int> { };

TEST_P(TerminationRequestTest, AtTheOutcomeTakesItAsAnsweredSavesTheLeaderAndEndsAsTheSignal)
{
    const int signal = GetParam();
    const GameInAFolder folder;
    ChildProgram game = folder.Start();
    game.Write(UpToTheLastSelection() + kLastSelection);
    ASSERT_TRUE(game.WaitForLine(kOutcome));

    game.Signal(signal);

    EXPECT_EQ(Ended(game.Wait()), KilledBy(signal));
    folder.ExpectTheNewLeaderAndTheProfileSaved();
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationRequestTest, ::testing::ValuesIn(kTerminationSignals),
    [](const auto& info) { return std::string("SIG") + sigabbrev_np(info.param); });

// The output closes before the season's last selection, whose outcome then cannot be shown.
TEST(ClosedOutput, EndsTheGameAsTheEndOfInputSavingTheLeaderAndEndsAsSigpipe)
{
    const GameInAFolder folder;
    ChildProgram game = folder.Start();
    // The unknown command's answer is the last line before the game waits for the next.
    game.Write(UpToTheLastSelection() + "b\n");
    ASSERT_TRUE(game.WaitForLine("Nezināma komanda. Komandu saraksts: h"));

    game.CloseOutput();
    game.Write(kLastSelection);

    EXPECT_EQ(Ended(game.Wait()), KilledBy(SIGPIPE));
    folder.ExpectTheNewLeaderAndTheProfileSaved();
}

// Killed outright while the outcome waits: nothing more is saved, but the season is in the history.
TEST(KilledAtTheOutcome, HasKeptTheFinishedSeason)
{
    const GameInAFolder folder;
    ChildProgram game = folder.Start();
    game.Write(UpToTheLastSelection() + kLastSelection);
    ASSERT_TRUE(game.WaitForLine(kOutcome));

    game.Signal(SIGKILL);

    EXPECT_EQ(Ended(game.Wait()), KilledBy(SIGKILL));
    const std::string history = folder.History();
    EXPECT_EQ(std::count(history.begin(), history.end(), '\n'), 2) << history;
    EXPECT_NE(history.find("Žurka"), std::string::npos) << history;
}

// A signal ignored when the program starts, as under nohup, stays ignored.
class IgnoredSignal : public ::testing::TestWithParam<int> { };

TEST_P(IgnoredSignal, IsNeitherCaughtNorHandled)
{
    const int signal = GetParam();
    struct sigaction ignore { };
    ignore.sa_handler = SIG_IGN;
    struct sigaction before { };
    sigaction(signal, &ignore, &before);
    {
        TerminationRequests requests;
        raise(signal);
        struct sigaction during { };
        sigaction(signal, nullptr, &during);

        EXPECT_EQ(requests.Caught(), 0);
        EXPECT_EQ(during.sa_handler, SIG_IGN);
    }
    sigaction(signal, &before, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Signals, IgnoredSignal, ::testing::ValuesIn(kTerminationSignals),
    [](const auto& info) { return std::string("SIG") + sigabbrev_np(info.param); });

} // namespace
} // namespace tumsvaldis::testing
