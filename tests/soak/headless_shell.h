#pragma once

#include "game/random_source.h"
#include "game/shell.h"

#include <cstdint>
#include <string>

namespace tumsvaldis::testing {

// The windows' side of the rules without windows: it remembers what the rules asked for, so a
// driver can play the part of the player.
class HeadlessShell final : public Shell {
public:
    bool mainWindowShown = false;
    bool arrestDialogOpen = false;
    int profileDialogOpenings = 0;
    int deferredRollsArmed = 0;
    std::string lastTitle;
    bool answer = true;

    void HideMainWindow() override { mainWindowShown = false; }
    void ShowMainWindow() override { mainWindowShown = true; }
    void OpenArrestDialog() override { arrestDialogOpen = true; }
    void CloseArrestDialog() override { arrestDialogOpen = false; }
    void OpenProfileDialog() override { ++profileDialogOpenings; }
    void ArmDeferredRoll() override { ++deferredRollsArmed; }
    void Tell(MessageIcon /*icon*/, const std::string& /*text*/, const std::string& title) override
    {
        lastTitle = title;
    }
    bool Ask(const std::string& /*text*/, const std::string& title) override
    {
        lastTitle = title;
        return answer;
    }
    CalendarDay Today() override { return {16, "decembris", "trešdiena"}; }
};

// Numbers from a fixed seed, the same on every run, uniform in [0, 1).
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed)
        : state_(seed)
    { }

    double Draw() override
    {
        // SplitMix64: simple, fast and well spread.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        z ^= z >> 31U;
        constexpr double kTwoTo53 = 9007199254740992.0;
        return static_cast<double>(z >> 11U) / kTwoTo53;
    }

private:
    std::uint64_t state_;
};

} // namespace tumsvaldis::testing
