// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/career.h"
#include "game/random_source.h"
#include "session/front_end.h"
#include "session/profile_form.h"
#include "session/session.h"
#include "terminal/console.h"
#include "terminal/history_text.h"
#include "terminal/tone.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tumsvaldis::terminal {

// The session as a conversation in a terminal. What waits for the player takes the next line: the
// profile form before the arrest question before the main view. The timers the session arms run
// as soon as the line that armed them is handled, in their order.
class TerminalShell final : public FrontEnd {
public:
    // decimalSeparator: the locale's, with which the age box reads and writes numbers; screen: what
    // the output holds at the moment, for the history's table and chart.
    TerminalShell(RandomSource& random, FileStore& files, Console& console, Painter paint,
        std::function<CalendarDay()> today, std::string decimalSeparator, std::function<Screen()> screen);
    TerminalShell(const TerminalShell&) = delete;
    TerminalShell& operator=(const TerminalShell&) = delete;
    ~TerminalShell() override;

    // Starts the program and plays until the player leaves or the input ends.
    void Run();

    void LoadMainView(const Career& game) override;
    void UnloadMainView(std::unique_ptr<Career> finished) override;
    // The main view is printed when its turn comes.
    void ShowMainView() override;
    void HideMainView() override;
    void OpenArrestQuestion(const Career& game) override;
    void CloseArrestQuestion() override;
    void OpenProfileForm(const std::vector<std::string>& lastProfile) override;
    void CloseProfileForm() override;
    void Tell(MessageIcon icon, const std::string& text, const std::string& title) override;
    bool Ask(const std::string& text, const std::string& title) override;
    CalendarDay Today() override;
    std::int64_t Now() override;
    void Schedule(SessionTimer timer) override;
    void EndProgram() override;

private:
    void RunDueTimers();
    void TakeTurn();

    void MainViewTurn();
    void ArrestQuestionTurn();
    void ProfileFormTurn();
    bool FillBox(ProfileBox box);
    void RunCommand(const std::string& line);
    // "j" throws away a season that has begun only when the player says so.
    void StartNewGame();
    bool YesOrNo();
    void ShowSeasonEnd();

    void ShowChanges();
    void ShowBoard();
    // "v": the history of seasons and the chart of the season in this row of its table.
    void ShowHistory(int row);
    void Print(const std::vector<std::string>& lines);
    // Nothing once the input has ended: a terminal would otherwise wait again after Ctrl-D.
    std::optional<std::string> Read(std::string_view question);
    std::optional<std::string> ReadAtPrompt(std::string_view prompt);
    std::optional<std::string> Take(const std::function<std::optional<std::string>()>& read);

    FileStore& files_;
    Console& console_;
    Painter paint_;
    std::function<CalendarDay()> today_;
    std::string decimalSeparator_;
    std::function<Screen()> screen_;

    std::optional<ProfileForm> form_;
    bool arrestAsked_ = false;
    std::array<bool, kSessionTimers.size()> due_ {};

    bool gameShown_ = false;
    bool commandsHinted_ = false;
    bool seasonEndShown_ = false;
    bool changed_ = false;
    bool inputEnded_ = false;
    bool ended_ = false;

    Session session_;
};

} // namespace tumsvaldis::terminal
