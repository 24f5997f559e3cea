// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/career.h"
#include "game/shell.h"
#include "session/session_timer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tumsvaldis {

// What a front end shows of a session and how it asks the player. The session says what to show
// and when; the front end passes the player's answers back to the session.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // A game has begun: builds its main view, not shown yet. The view reads the game, which it must
    // not change: the player's answers go to the session.
    virtual void LoadMainView(const Career& game) = 0;
    // The game is over and its main view goes. The front end keeps the finished game for as long as
    // what is left of the view may still read it.
    virtual void UnloadMainView(std::unique_ptr<Career> finished) = 0;
    virtual void ShowMainView() = 0;
    virtual void HideMainView() = 0;

    // Asks the arrested player for the bribe: Career::BribeQuestion, and Career::CanPayBribe.
    virtual void OpenArrestQuestion(const Career& game) = 0;
    virtual void CloseArrestQuestion() = 0;

    // The profile form, its boxes filled from the last profile's lines: name, age and nickname, or
    // fewer.
    virtual void OpenProfileForm(const std::vector<std::string>& lastProfile) = 0;
    virtual void CloseProfileForm() = 0;

    // A modal message; returns when the player has taken it in.
    virtual void Tell(MessageIcon icon, const std::string& text, const std::string& title) = 0;
    // A modal question with Yes and No; true for Yes.
    virtual bool Ask(const std::string& text, const std::string& title) = 0;
    virtual CalendarDay Today() = 0;
    // The present moment, in seconds since the Unix epoch: when a season ended.
    virtual std::int64_t Now() = 0;

    // Calls Session::TimerDue once the timer's delay has passed; a timer scheduled again starts its
    // delay again.
    virtual void Schedule(SessionTimer timer) = 0;
    // Ends the program; nothing is unloaded.
    virtual void EndProgram() = 0;
};

} // namespace tumsvaldis
