// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/front_end.h"
#include "tests/support/call_log.h"

#include <string>
#include <vector>

namespace tumsvaldis::testing {

// A front end that shows nothing: it notes in the log each thing the session asks of it, and
// answers every question alike.
class FakeFrontEnd final : public FrontEnd {
public:
    static constexpr std::int64_t kNow = 1'797'451'598;

    explicit FakeFrontEnd(Log& log)
        : log_(log)
    { }

    // The player's answer to every question.
    bool answer = true;
    // The finished games the session handed over with their main views, in order.
    std::vector<std::unique_ptr<Career>> finishedGames;

    void LoadMainView(const Career& /*game*/) override { log_.push_back("load main"); }
    void UnloadMainView(std::unique_ptr<Career> finished) override
    {
        finishedGames.push_back(std::move(finished));
        log_.push_back("unload main");
    }
    void ShowMainView() override { log_.push_back("show main"); }
    void HideMainView() override { log_.push_back("hide main"); }
    void OpenArrestQuestion(const Career& game) override
    {
        log_.push_back("open arrest: " + game.BribeQuestion());
    }
    void CloseArrestQuestion() override { log_.push_back("close arrest"); }
    void OpenProfileForm(const std::vector<std::string>& lastProfile) override
    {
        std::string offered;
        for (const std::string& line : lastProfile) {
            offered += (offered.empty() ? "" : "|") + line;
        }
        log_.push_back("open profile: " + offered);
    }
    void CloseProfileForm() override { log_.push_back("close profile"); }
    void Tell(MessageIcon /*icon*/, const std::string& text, const std::string& title) override
    {
        log_.push_back("tell " + title + ": " + text);
    }
    bool Ask(const std::string& text, const std::string& title) override
    {
        log_.push_back("ask " + title + ": " + text);
        return answer;
    }
    CalendarDay Today() override { return {8, "janvāris", "otrdiena"}; }
    // 2026-12-16T20:06:38Z.
    std::int64_t Now() override { return kNow; }
    void Schedule(SessionTimer timer) override
    {
        log_.push_back(timer == SessionTimer::DeferredRoll ? "schedule roll" : "schedule end");
    }
    void EndProgram() override { log_.push_back("end program"); }

private:
    Log& log_;
};

} // namespace tumsvaldis::testing
