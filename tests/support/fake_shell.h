// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/shell.h"
#include "tests/support/call_log.h"

#include <string>
#include <string_view>

namespace tumsvaldis::testing {

// The windows' side of the rules without windows. It remembers what the rules asked for, so that
// a test or a driver can answer as the player would, and notes every call in the log when given
// one.
class FakeShell final : public Shell {
public:
    explicit FakeShell(Log* log = nullptr)
        : log_(log)
    { }

    bool mainWindowShown = false;
    bool arrestDialogOpen = false;
    int profileDialogOpenings = 0;
    int deferredRollsArmed = 0;
    std::string lastTitle;
    // The player's answer to every question.
    bool answer = true;
    CalendarDay today {8, "janvāris", "otrdiena"};

    void HideMainWindow() override
    {
        mainWindowShown = false;
        Note("hide main");
    }
    void ShowMainWindow() override
    {
        mainWindowShown = true;
        Note("show main");
    }
    void OpenArrestDialog() override
    {
        arrestDialogOpen = true;
        Note("open arrest");
    }
    void CloseArrestDialog() override
    {
        arrestDialogOpen = false;
        Note("close arrest");
    }
    void OpenProfileDialog() override
    {
        ++profileDialogOpenings;
        Note("open profile");
    }
    void ArmDeferredRoll() override
    {
        ++deferredRollsArmed;
        Note("arm roll");
    }
    void Tell(MessageIcon icon, const std::string& text, const std::string& title) override
    {
        lastTitle = title;
        if (log_ != nullptr) {
            Note("tell " + IconName(icon) + " " + title + ": " + text);
        }
    }
    bool Ask(const std::string& text, const std::string& title) override
    {
        lastTitle = title;
        if (log_ != nullptr) {
            Note("ask " + title + ": " + text);
        }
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

    // Written out only when someone keeps the log: a benchmark's game keeps none.
    void Note(std::string_view line)
    {
        if (log_ != nullptr) {
            log_->emplace_back(line);
        }
    }

    Log* log_;
};

} // namespace tumsvaldis::testing
