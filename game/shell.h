// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tumsvaldis {

enum class MessageIcon { Information, Error, Warning };

// Today, with the month's and the weekday's full names in the player's language.
struct CalendarDay {
    int day = 1;
    std::string month;
    std::string weekday;
};

// The window effects that the rules ask for. The session implements it for both front ends; tests
// fake it.
class Shell {
public:
    virtual ~Shell() = default;

    virtual void HideMainWindow() = 0;
    virtual void ShowMainWindow() = 0;
    // Shows the arrest dialog; its question comes from Career::BribeQuestion.
    virtual void OpenArrestDialog() = 0;
    virtual void CloseArrestDialog() = 0;
    // Loads and shows the profile dialog that starts the next game.
    virtual void OpenProfileDialog() = 0;
    // Arms the main window's one-shot timer, whose tick runs Career::DeferredRoll.
    virtual void ArmDeferredRoll() = 0;
    // A modal message with an OK button; returns when the player has closed it.
    virtual void Tell(MessageIcon icon, const std::string& text, const std::string& title) = 0;
    // A modal question with Yes and No buttons and no icon; true for Yes.
    virtual bool Ask(const std::string& text, const std::string& title) = 0;
    virtual CalendarDay Today() = 0;
};

} // namespace tumsvaldis
