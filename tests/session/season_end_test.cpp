// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a season: the outcome told, the profile form opened, and the finished game hidden
// until the form's timer ends it 100 ms later, unless the player leaves the form first.
#include "session_fixture.h"

#include <ostream>

namespace tumsvaldis::testing {
namespace {

// Follows a finished game that stays loaded, though hidden, while the profile form is open. Its
// record reaches top.dat only when that game is ended, by the form's timer or by the player
// leaving the form, whichever comes first. The tables after the first two tests put the session on
// either side of the timer's tick, leave the form or end the input, and compare the whole log, so
// a second save or unloading would show.
TEST_F(SessionTest, ASeasonEndKeepsTheSeasonThenTellsTheOutcomeThenOpensTheFormThenHidesTheGame)
{
    StartWith(40, 57);
    State().Diena.Set(150);
    random.Queue({100, 77});

    session.CommitCrime();

    EXPECT_EQ(log,
        (Log {"draw 100", "write Vesture.csv", "tell Jauns līderis: Vecais... Tu esi labākais!",
            "schedule end", "open profile: ", "hide main", "draw 77"}));
    EXPECT_EQ(session.Awaits(), Awaiting::ProfileForm);
    ASSERT_NE(session.Game(), nullptr);
    EXPECT_EQ(State().Boss.Get(), "<Klicka>");
    EXPECT_EQ(files.files.count("top.dat"), 0U);
}

TEST_F(SessionTest, TheFormsTimerEndsTheFinishedGameOnce)
{
    WinTheSeason();

    session.TimerDue(SessionTimer::PreviousGameEnd);
    // The second tick finds no game, so the log still holds one write and one unloading.
    session.TimerDue(SessionTimer::PreviousGameEnd);

    EXPECT_EQ(log, (Log {"write Top.dat", "unload main"}));
    EXPECT_EQ(files.files.at("top.dat"), kWinnersRecord);
    EXPECT_EQ(session.Game(), nullptr);
    EXPECT_EQ(session.Awaits(), Awaiting::ProfileForm);
}

// The ways out of the form, each matched to a session call in the switch below; a new one needs
// its case there and rows for both sides of the tick.
enum class Leaving { Gatavs, X, CloseBox };

struct LeavingCase {
    const char* name;
    Leaving way;
    bool afterTheTick;
    Log log;
};

void PrintTo(const LeavingCase& param, std::ostream* out) { *out << param.name; }

// SessionTest is a fixture without parameters, so the parameter comes in through the interface as
// a second base.
class LeavingTheFormTest : public SessionTest, public ::testing::WithParamInterface<LeavingCase> { };

// Whichever way the player leaves, the finished game has been saved by then, and the form's timer
// coming later changes nothing.
TEST_P(LeavingTheFormTest, EndsTheFinishedGameFirst)
{
    const LeavingCase& leaving = GetParam();
    GoTo(leaving.afterTheTick ? Position::SeasonEndAfterTheTick : Position::SeasonEndBeforeTheTick);
    // Only the way that starts a next game draws these; for the others they stay in the queue.
    random.Queue({40, 57});

    switch (leaving.way) {
    case Leaving::Gatavs:
        session.StartNextGame({"7", "7", "7"});
        break;
    case Leaving::X:
        session.Exit();
        break;
    case Leaving::CloseBox:
        session.CloseProfileForm();
        break;
    }
    // The timer comes after the player has left in every case, and must end neither the next game
    // nor the finished one again.
    session.TimerDue(SessionTimer::PreviousGameEnd);

    EXPECT_EQ(log, leaving.log);
    EXPECT_EQ(files.files.at("top.dat"), kWinnersRecord);
}

// The entries that ending the finished game leaves in the log, kept apart because they appear only
// when the player leaves before the tick.
const Log kEnd {"write Top.dat", "unload main"};
const Log kNextGame {"load main", "draw 40", "draw 57", "show main", "write User.dat", "close profile"};

// Takes the first list by value, so the shared constants stay as they are. Then(kEnd, kNextGame)
// gives eight entries, the two of the end followed by the six of the start.
Log Then(Log first, const Log& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The two rows of a way differ only by kEnd at the front: after the tick the game is already saved
// and unloaded. Exit follows this too, although it unloads nothing when a game is still in play.
INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheFormTest,
    ::testing::Values(LeavingCase {"GatavsBeforeTheTick", Leaving::Gatavs, false, Then(kEnd, kNextGame)},
        LeavingCase {"GatavsAfterTheTick", Leaving::Gatavs, true, kNextGame},
        LeavingCase {"XBeforeTheTick", Leaving::X, false, Then(kEnd, {"end program"})},
        LeavingCase {"XAfterTheTick", Leaving::X, true, {"end program"}},
        LeavingCase {
            "CloseBoxBeforeTheTick", Leaving::CloseBox, false, Then(kEnd, {"close profile", "end program"})},
        LeavingCase {"CloseBoxAfterTheTick", Leaving::CloseBox, true, {"close profile", "end program"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct InputEndCase {
    const char* name;
    Position position;
    Awaiting awaits;
    Log log;
};

void PrintTo(const InputEndCase& param, std::ostream* out) { *out << param.name; }

class EndOfInputTest : public SessionTest, public ::testing::WithParamInterface<InputEndCase> { };

// What waits for the player in each position, and how the end of input closes it: a game still
// loaded saves its record, and the program ends.
TEST_P(EndOfInputTest, ClosesWhatWaitsAsItsCloseBoxWould)
{
    GoTo(GetParam().position);
    // Checked before the input ends, since afterwards every position awaits nothing.
    EXPECT_EQ(session.Awaits(), GetParam().awaits);

    session.EndOfInput();

    EXPECT_EQ(log, GetParam().log);
    EXPECT_EQ(session.Game(), nullptr);
    EXPECT_EQ(session.Awaits(), Awaiting::Nothing);
}

// An open arrest question is closed before its game is saved, but a finished game is saved and
// unloaded before the form is closed. In the two rows without a write no game is loaded any more,
// so closing the form is all that comes before the program's end.
INSTANTIATE_TEST_SUITE_P(Positions, EndOfInputTest,
    ::testing::Values(InputEndCase {"MainView", Position::MainView, Awaiting::MainView,
                          {"write Top.dat", "unload main", "end program"}},
        InputEndCase {"ArrestQuestion", Position::ArrestQuestion, Awaiting::ArrestQuestion,
            {"close arrest", "write Top.dat", "unload main", "end program"}},
        InputEndCase {"NewGameProfile", Position::NewGameProfile, Awaiting::ProfileForm,
            {"close profile", "end program"}},
        InputEndCase {"SeasonEndBeforeTheTick", Position::SeasonEndBeforeTheTick, Awaiting::ProfileForm,
            {"write Top.dat", "unload main", "close profile", "end program"}},
        InputEndCase {"SeasonEndAfterTheTick", Position::SeasonEndAfterTheTick, Awaiting::ProfileForm,
            {"close profile", "end program"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis::testing
