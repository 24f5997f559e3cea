// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/career.h"
#include "game/career_rules.h"
#include "tests/support/call_log.h"
#include "tests/support/career_position.h"
#include "tests/support/fake_shell.h"
#include "tests/support/memory_store.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <string>

namespace tumsvaldis {

inline void PrintTo(const Offer& offer, std::ostream* out)
{
    *out << "{risk " << offer.risk << ", reit " << offer.reit << ", nav " << offer.nav << "}";
}

} // namespace tumsvaldis

namespace tumsvaldis::testing {

// How a draw the test did not script fails it.
inline void FailTheTest(const char* what) { ADD_FAILURE() << what; }

// A catalogue of 100 lines whose every line names its rank and place: "R3 title", "R3 crime 1"
// .. "R3 crime 7", "R3 free 1", "R3 free 2".
std::string NumberedCatalogue();

// A game with a full catalogue, scripted draws and a shell that logs; the log also records each
// change of rank, crime block, day and leader record, so tests can check the order of everything.
class CareerTest : public ::testing::Test {
protected:
    CareerTest();

    // Starts a game whose two opening rolls draw these percentages, then clears the log.
    void StartWith(int firstRisk, int secondRisk);
    // Puts the game on this day without running anything of the day change.
    void JumpToDay(int diena);
    Offer ShownOffer() const;

    Log log;
    ScriptedRandom random {FailTheTest, &log};
    FakeShell shell {&log};
    MemoryStore files;
    Career career {shell, random, files};
    CareerState& state = CareerPosition::Of(career);
};

} // namespace tumsvaldis::testing
