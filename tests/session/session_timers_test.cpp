// SPDX-License-Identifier: GPL-3.0-or-later
// The two timers: the deferred roll that the closing arrest question arms, and its order before
// the end of the finished game that the profile form's timer brings.
#include "session_fixture.h"

#include <ostream>

namespace tumsvaldis::testing {
namespace {

// Checks what answering an arrest arms and what the session does when each timer falls due. No
// clock runs: tests hand the timers to TimerDue in the order they want to try. ArrestAnswerTest
// runs its tests once for paying and once for refusing, as both answers arm the same roll.
enum class Answer { Pay, Refuse };

struct AnswerCase {
    const char* name;
    Answer answer;
};

void PrintTo(const AnswerCase& param, std::ostream* out) { *out << param.name; }

class ArrestAnswerTest : public SessionTest, public ::testing::WithParamInterface<AnswerCase> {
protected:
    // Call it after Arrest, with the question still open. Paying also needs the money: the bribe
    // is 100 here, which is why the tests arrest a player who has 150.
    void Give()
    {
        if (GetParam().answer == Answer::Pay) {
            session.PayBribe();
        } else {
            session.RefuseBribe();
        }
    }
};

TEST_P(ArrestAnswerTest, ShowsTheGameClosesTheQuestionAndArmsOneRoll)
{
    Arrest(150);

    Give();

    EXPECT_EQ(log, (Log {"show main", "close arrest", "schedule roll"}));
    // The old offer stands until the armed roll is handed over.
    EXPECT_EQ(State().Risk.Get(), 90);
    EXPECT_EQ(session.Awaits(), Awaiting::MainView);
}

TEST_P(ArrestAnswerTest, TheArmedRollComesWhenItsTimerIsDueAndOnlyOnce)
{
    Arrest(150);
    Give();
    log.clear();
    // A single draw is queued for two expiries, so a second roll would show both in the log and in
    // the risk.
    random.Queue({33});

    session.TimerDue(SessionTimer::DeferredRoll);
    session.TimerDue(SessionTimer::DeferredRoll);

    EXPECT_EQ(log, Log {"draw 33"});
    EXPECT_EQ(State().Risk.Get(), 33);
}

TEST_P(ArrestAnswerTest, ARollArmedForAGameThatHasEndedRollsNothing)
{
    Arrest(150);
    Give();
    // Ends the game while its roll is still armed; the late expiry must then find nothing to roll
    // for.
    session.CloseMainView();
    log.clear();

    session.TimerDue(SessionTimer::DeferredRoll);

    EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, ArrestAnswerTest,
    ::testing::Values(AnswerCase {"Pay", Answer::Pay}, AnswerCase {"Refuse", Answer::Refuse}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, TheArrestQuestionWaitsWhileTheGameIsHidden)
{
    StartWith(40, 90);
    random.Queue({20});

    session.CommitCrime();

    EXPECT_EQ(log,
        (Log {"draw 20", "hide main",
            "open arrest: Vecais, tevi pieķēra! Lai atmāzētos tev ir jāmaksā 100 naudiņas. Vai maksāsi?"}));
    EXPECT_EQ(session.Awaits(), Awaiting::ArrestQuestion);
}

TEST(SessionTimers, TheRollIsDueAMillisecondAfterArmingAndTheEndAHundred)
{
    EXPECT_EQ(kSessionTimers, (std::array {SessionTimer::DeferredRoll, SessionTimer::PreviousGameEnd}));
    EXPECT_EQ(DelayOf(SessionTimer::DeferredRoll), std::chrono::milliseconds(1));
    EXPECT_EQ(DelayOf(SessionTimer::PreviousGameEnd), std::chrono::milliseconds(100));
}

// A refusal on the season's last day arms both timers: the roll still draws on the hidden
// finished game, and then the game ends.
TEST_F(SessionTest, TimersArmedTogetherRollOnTheFinishedGameBeforeEndingIt)
{
    Arrest(0);
    State().Diena.Set(150);
    session.RefuseBribe();
    random.Queue({61});

    // Goes in the order of kSessionTimers, the roll first. The other way round the game would be
    // unloaded before its roll, and neither the draw nor the risk of 61 would appear.
    for (const SessionTimer timer : kSessionTimers) {
        session.TimerDue(timer);
    }

    EXPECT_EQ(log,
        (Log {"show main", "write Vesture.csv", "tell Lūzeris: Nekā... Ir labāki ļautiņi par tevi!",
            "schedule end", "open profile: ", "hide main", "close arrest", "schedule roll", "draw 61",
            "write Top.dat", "unload main"}));
    // The session has unloaded this game by now, so its last risk is read through the front end.
    EXPECT_EQ(frontEnd.finishedGames.back()->State().Risk.Get(), 61);
    EXPECT_EQ(session.Awaits(), Awaiting::ProfileForm);
}

} // namespace
} // namespace tumsvaldis::testing
