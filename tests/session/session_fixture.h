// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_front_end.h"
#include "session/session.h"
#include "tests/support/call_log.h"
#include "tests/support/career_position.h"
#include "tests/support/memory_store.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <string>

namespace tumsvaldis::testing {

// The positions of a session that tests put it in, each reached by play.
enum class Position {
    // A game shown, as the program starts.
    MainView,
    // Arrested with no money.
    ArrestQuestion,
    // "&Jauna spēle" pressed: the form open, no game loaded.
    NewGameProfile,
    // A season won: the form open, the finished game hidden until the form's timer.
    SeasonEndBeforeTheTick,
    // The same after the form's timer has ended the finished game.
    SeasonEndAfterTheTick,
};

// A session over the sample catalogue in memory, scripted draws and a front end that shows
// nothing; the log holds, in order, what the session asked of the front end, each draw and each
// file written.
class SessionTest : public ::testing::Test {
protected:
    SessionTest();

    // Starts the program, whose game's two opening rolls draw these, then clears the log.
    void StartWith(int firstRisk, int secondRisk);
    CareerState& State() const;
    // Starts a game with this money and has its player arrested on an offer of risk 90.
    void Arrest(int navars);
    // Starts a game and commits a crime on day 150 that wins the season as "<Klicka>" with 5
    // points; the turn's last roll draws 77.
    void WinTheSeason();
    void GoTo(Position position);

    Log log;
    ScriptedRandom random;
    MemoryStore files;
    FakeFrontEnd frontEnd {log};
    Session session {random, files, frontEnd};
};

// The leader record the season WinTheSeason plays leaves.
inline const std::string kWinnersRecord = "<Klicka>\r\n5\r\n";

} // namespace tumsvaldis::testing
