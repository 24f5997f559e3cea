// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/help_opening.h"
#include "game/career.h"
#include "game/leader_record.h"
#include "game/random_source.h"
#include "session/front_end.h"
#include "session/session.h"
#include "storage/file_store.h"
#include "ui/access/key_guard.h"
#include "ui/windows/contents_cover.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

namespace tumsvaldis::ui {

class AboutBox;
class ArrestDialog;
class HistoryWindow;
class MainWindow;
class ProfileDialog;

// How the main window leaves the screen when the game hides it.
enum class MainViewHiding {
    // Unmapped: the window system maps it again where it was.
    Unmap,
    // Kept mapped with its contents covered: a Wayland compositor places each newly mapped window
    // where it likes, and its clients have no say.
    CoverContents,
};

// Unmap, or CoverContents on Wayland.
MainViewHiding MainViewHidingOfThisPlatform();

// The session in the game's windows: one instance of each window, loaded when the session opens
// it and gone when the session closes it, with the player's clicks passed back to the session.
// The session's timers run on one-shot Qt timers.
class WindowShell final : public QObject, public FrontEnd {
public:
    // endProgram ends the event loop: after the last window, or at once for "I&ziet" and "&X".
    // openHelp opens the help file in a viewer, or says why not. keyClock: what the windows' key
    // guards measure the moment of a key by.
    WindowShell(RandomSource& random, FileStore& files, std::function<void()> endProgram,
        std::function<HelpOpening()> openHelp, MainViewHiding hiding = MainViewHidingOfThisPlatform(),
        GuardClock keyClock = SteadyTime);
    WindowShell(const WindowShell&) = delete;
    WindowShell& operator=(const WindowShell&) = delete;
    // Closes what is still open without any unload handling.
    ~WindowShell() override;

    // The program's start: the main window, whose load starts the first game.
    void Start();
    // A request to end the program (a signal): the message on screen counts as answered, and once
    // the handlers it held up have returned, each window closes as its close box would, so that
    // what is due is saved. Messages from then on go to stderr.
    void EndOnRequest();

    Session& GameSession() { return session_; }
    MainWindow* frmMain() const { return frmMain_; }
    // The game of the loaded main window, or none.
    Career* Game() const { return session_.Game(); }
    ArrestDialog* frmMents() const { return frmMents_; }
    ProfileDialog* frmUser() const { return frmUser_; }
    AboutBox* frmPar() const { return frmPar_; }
    // None until the player first opens it.
    HistoryWindow* frmHistory() const { return frmHistory_; }

    // Shows the one About box, loading it first when it is not loaded. It has no owner and lives
    // on its own, so it keeps the program running after the main window has gone.
    void OpenAbout();
    // Shows the history of seasons, made on its first opening, read afresh at every opening.
    void OpenHistory();

    void LoadMainView(const Career& game) override;
    // The finished game goes with its window, once the event loop is back.
    void UnloadMainView(std::unique_ptr<Career> finished) override;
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
    void UnloadAboutBox();
    void CloseEverythingOnceUnwound();
    // The leader record of the game, or of its file between games.
    LeaderRecord Leader() const;
    // A history on screen follows the leader record and the seasons saved.
    void FollowLeader(const Career& game);

    FileStore& files_;
    std::function<void()> endProgram_;
    std::function<HelpOpening()> openHelp_;
    MainViewHiding hiding_;
    GuardClock keyClock_;
    ContentsCover mainCover_;
    // The main window's Timer1 and the profile dialog's Timer1, in the order of kSessionTimers;
    // children of the shell, so that what waits for the game to settle finds them pending.
    std::array<QTimer, kSessionTimers.size()> timers_;
    MainWindow* frmMain_ = nullptr;
    ArrestDialog* frmMents_ = nullptr;
    ProfileDialog* frmUser_ = nullptr;
    AboutBox* frmPar_ = nullptr;
    HistoryWindow* frmHistory_ = nullptr;
    Session session_;
};

} // namespace tumsvaldis::ui
