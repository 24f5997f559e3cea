#pragma once

#include "career_position.h"
#include "game/career.h"
#include "game/career_rules.h"
#include "memory_store.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace tumsvaldis {

inline void PrintTo(const Offer& offer, std::ostream* out)
{
    *out << "{risk " << offer.risk << ", reit " << offer.reit << ", nav " << offer.nav << "}";
}

} // namespace tumsvaldis

namespace tumsvaldis::testing {

// Everything the game does to the outside, as one line each, in order.
using Log = std::vector<std::string>;

// Draws the percentages a test lists, logging each one.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(Log& log)
        : log_(log)
    { }

    void Queue(std::initializer_list<int> percents) { percents_.insert(percents_.end(), percents); }

    double Draw() override
    {
        if (percents_.empty()) {
            ADD_FAILURE() << "the game drew more random numbers than the test gave it";
            return 0.0;
        }
        const int percent = percents_.front();
        percents_.pop_front();
        log_.push_back("draw " + std::to_string(percent));
        // The middle of the percentage's stretch of [0, 1).
        return (percent - 11 + 0.5) / 90.0;
    }

private:
    Log& log_;
    std::deque<int> percents_;
};

class FakeShell final : public Shell {
public:
    explicit FakeShell(Log& log)
        : log_(log)
    { }

    bool answer = true;
    CalendarDay today {8, "janvāris", "otrdiena"};

    void HideMainWindow() override { log_.push_back("hide main"); }
    void ShowMainWindow() override { log_.push_back("show main"); }
    void OpenArrestDialog() override { log_.push_back("open arrest"); }
    void CloseArrestDialog() override { log_.push_back("close arrest"); }
    void OpenProfileDialog() override { log_.push_back("open profile"); }
    void ArmDeferredRoll() override { log_.push_back("arm roll"); }
    void Tell(MessageIcon icon, const std::string& text, const std::string& title) override
    {
        log_.push_back("tell " + IconName(icon) + " " + title + ": " + text);
    }
    bool Ask(const std::string& text, const std::string& title) override
    {
        log_.push_back("ask " + title + ": " + text);
        return answer;
    }
    CalendarDay Today() override { return today; }

private:
    static std::string IconName(MessageIcon icon)
    {
        switch (icon) {
        case MessageIcon::Information:
            return "information";
        case MessageIcon::Error:
            return "error";
        case MessageIcon::Warning:
            return "warning";
        }
        return "?";
    }

    Log& log_;
};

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
    ScriptedRandom random {log};
    FakeShell shell {log};
    MemoryStore files;
    Career career {shell, random, files};
    CareerState& state = CareerPosition::Of(career);
};

} // namespace tumsvaldis::testing
