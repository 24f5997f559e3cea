#pragma once

#include "game/shell.h"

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

} // namespace tumsvaldis::testing
