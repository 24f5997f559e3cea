// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/career.h"
#include "game/profile_file.h"
#include "game/random_source.h"
#include "game/shell.h"
#include "session/front_end.h"
#include "session/save_failure.h"
#include "session/season_tracker.h"
#include "session/session_timer.h"
#include "storage/file_store.h"

#include <array>
#include <memory>

namespace tumsvaldis {

// What waits for the player's next answer, for a front end that asks one thing at a time.
enum class Awaiting { ProfileForm, ArrestQuestion, MainView, Nothing };

// One run of the program: which game is alive, what is open and waiting for the player, the two
// timers, and what each of the player's answers does. A game lives as long as its main view is
// loaded: loading the view starts a game, and unloading it ends the game and saves the leader
// record. The program ends when nothing is open any more. The session carries out for the rules
// the effects they ask for, through its front end.
class Session final : public Shell {
public:
    Session(RandomSource& random, FileStore& files, FrontEnd& frontEnd);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // The program's end: whatever is loaded goes without any unload handling.
    ~Session() override;

    // The game of the loaded main view, or none.
    Career* Game() const { return game_.get(); }
    // The profile form before the arrest question before the main view.
    Awaiting Awaits() const;

    // The program's start: shows the main view, whose load starts the first game.
    void Start();

    // The player's answers in the main view.
    void SelectCrime(int index);
    void CommitCrime();
    // "&Killer".
    void RemoveLeader();
    // "&Jauna spēle": opens the profile form, then ends the game at once.
    void NewGame();
    // "I&ziet" and "&X": end the program at once, unloading nothing. A finished game still
    // waiting for the profile form's timer is ended first, as the timer would have ended it.
    void Exit();
    // The main view's close box: ends the game.
    void CloseMainView();

    // The player's answers to the arrest question.
    void PayBribe();
    void RefuseBribe();

    // "&Gatavs": the finished game ends if it has not yet, a new game starts with this profile, and
    // the profile is saved for the next time.
    void StartNextGame(const Profile& profile);
    // The profile form's close box: nothing is saved and no game starts.
    void CloseProfileForm();

    // The end of the player's input: closes what is open, each as its close box would.
    void EndOfInput();

    // The About box lives on its own; while it is open the program runs on.
    void AboutBoxOpened();
    void AboutBoxClosed();

    // A timer the session armed has come due.
    void TimerDue(SessionTimer timer);

    // What the rules ask for.
    // Loads the main view first, which starts a game, when none is loaded.
    void ShowMainWindow() override;
    void HideMainWindow() override;
    void OpenArrestDialog() override;
    void CloseArrestDialog() override;
    // Arms the profile form's timer, then opens the form with the last profile.
    void OpenProfileDialog() override;
    void ArmDeferredRoll() override;
    void Tell(MessageIcon icon, const std::string& text, const std::string& title) override;
    bool Ask(const std::string& text, const std::string& title) override;
    CalendarDay Today() override;

private:
    // Creates a game, has its main view built, and only then starts the game.
    void LoadGame();
    // Adds a season that has just ended to the history, once; a season left unfinished is not kept.
    void KeepFinishedSeason();
    // Ends the game: saves the leader record, saying on stderr when it could not, and unloads the
    // main view with the game.
    void UnloadGame();
    void EndPreviousGame();
    // Says on stderr that a file could not be saved, and tells the player the first time for each file.
    void ReportFailedSave(SavedFile file, SaveResult result);
    void CloseForm();
    void EndWhenNothingIsOpen();
    void Arm(SessionTimer timer);
    // Whether the timer was armed; it is not any more.
    bool Disarm(SessionTimer timer);

    RandomSource& random_;
    FileStore& files_;
    FrontEnd& frontEnd_;
    std::unique_ptr<Career> game_;
    std::shared_ptr<SeasonTracker> season_;
    bool mainShown_ = false;
    bool arrestOpen_ = false;
    bool profileOpen_ = false;
    bool aboutOpen_ = false;
    std::array<bool, kSessionTimers.size()> armed_ {};
    std::array<bool, kSavedFiles> told_ {};
};

} // namespace tumsvaldis
