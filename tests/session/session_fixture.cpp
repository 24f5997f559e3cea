// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_fixture.h"

#include <fstream>
#include <iterator>

namespace tumsvaldis::testing {

namespace {

// Brings a session to the positions tests begin from, by playing it on queued draws. StartWith is
// the base the other moves build on, and each move queues its draws before the call that takes
// them. The moves clear the log last, so a test sees only what it causes itself. The constructor
// puts the catalogue in the store before any game starts.
std::string SampleCatalogue()
{
    std::ifstream file(TUMSVALDIS_DATA_DIR "/lv/crime.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

SessionTest::SessionTest()
    : random([](const char* what) { ADD_FAILURE() << what; }, &log)
{
    files.files["crime.dat"] = SampleCatalogue();
    files.log = &log;
}

void SessionTest::StartWith(int firstRisk, int secondRisk)
{
    random.Queue({firstRisk, secondRisk});
    session.Start();
    log.clear();
}

CareerState& SessionTest::State() const { return CareerPosition::Of(*session.Game()); }

void SessionTest::Arrest(int navars)
{
    StartWith(40, 90);
    State().Navars.Set(navars);
    // The second opening roll is the risk that stands: 20 against 90 is an arrest, while 100
    // against 57 in WinTheSeason is not.
    random.Queue({20});
    session.CommitCrime();
    log.clear();
}

void SessionTest::WinTheSeason()
{
    StartWith(40, 57);
    State().Diena.Set(150);
    random.Queue({100, 77});
    session.CommitCrime();
    log.clear();
}

void SessionTest::GoTo(Position position)
{
    switch (position) {
    case Position::MainView:
        StartWith(40, 57);
        break;
    case Position::ArrestQuestion:
        Arrest(0);
        break;
    case Position::NewGameProfile:
        StartWith(40, 57);
        session.NewGame();
        break;
    case Position::SeasonEndBeforeTheTick:
        WinTheSeason();
        break;
    case Position::SeasonEndAfterTheTick:
        WinTheSeason();
        session.TimerDue(SessionTimer::PreviousGameEnd);
        break;
    }
    log.clear();
}

} // namespace tumsvaldis::testing
