// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "history/history_file.h"
#include "save_failure.h"
#include "texts/catalogue.h"

#include <iostream>
#include <utility>

namespace tumsvaldis {

namespace {

// Turns the player's answers, the due timers and the calls the game makes through Shell into steps
// on one Career and its SeasonTracker. The game_, season_ and open flags are shared by nearly all
// of them, and each answer that can finish a season ends by passing the finished record to the
// history. Loading and unloading go through LoadGame and UnloadGame, and whatever closes something
// then checks whether the program still has a reason to run. Answers that reach game_ or season_
// need a loaded game.
std::size_t Slot(SessionTimer timer) { return static_cast<std::size_t>(timer); }

} // namespace

Session::Session(RandomSource& random, FileStore& files, FrontEnd& frontEnd)
    : random_(random)
    , files_(files)
    , frontEnd_(frontEnd)
{ }

Session::~Session() = default;

Awaiting Session::Awaits() const
{
    if (profileOpen_) {
        return Awaiting::ProfileForm;
    }
    if (arrestOpen_) {
        return Awaiting::ArrestQuestion;
    }
    // A game whose window is hidden is still loaded, yet it awaits nothing here.
    return mainShown_ ? Awaiting::MainView : Awaiting::Nothing;
}

void Session::Start() { ShowMainWindow(); }

void Session::SelectCrime(int index)
{
    game_->SelectCrime(index);
    KeepFinishedSeason();
}

void Session::CommitCrime()
{
    // Counted before the game acts: CommitCrime may call back into Tell, which already takes the
    // finished season, and a crime noted afterwards would miss that record.
    season_->CrimeCommitted();
    game_->CommitCrime();
    KeepFinishedSeason();
}

void Session::RemoveLeader() { game_->RemoveLeader(); }

void Session::NewGame()
{
    // The form must count as open before the unload, or EndWhenNothingIsOpen would find nothing
    // open and end the program.
    OpenProfileDialog();
    UnloadGame();
}

void Session::Exit()
{
    EndPreviousGame();
    frontEnd_.EndProgram();
}

void Session::CloseMainView() { UnloadGame(); }

void Session::PayBribe()
{
    season_->BribePaid();
    game_->PayBribe();
    KeepFinishedSeason();
}

void Session::RefuseBribe()
{
    season_->BribeRefused();
    game_->RefuseBribe();
    KeepFinishedSeason();
}

void Session::StartNextGame(const Profile& profile)
{
    // With the old game gone, ShowMainWindow finds game_ empty and loads a fresh one; otherwise
    // the profile would go to the finished game. The form stays open until the new game exists, so
    // the program does not end in between.
    EndPreviousGame();
    ShowMainWindow();
    game_->TakeProfile(profile);
    // Without the file the next game just starts with empty boxes.
    const SaveResult saved = WriteProfile(files_, profile);
    CloseForm();
    ReportFailedSave(SavedFile::Profile, saved);
}

void Session::CloseProfileForm()
{
    EndPreviousGame();
    CloseForm();
}

void Session::EndOfInput()
{
    if (profileOpen_) {
        CloseProfileForm();
    }
    // The arrest question has no close box; without input it can only go.
    if (arrestOpen_) {
        // Cleared before the unload below, since a set arrestOpen_ would keep the program running.
        CloseArrestDialog();
    }
    CloseMainView();
}

void Session::AboutBoxOpened() { aboutOpen_ = true; }

void Session::AboutBoxClosed()
{
    aboutOpen_ = false;
    EndWhenNothingIsOpen();
}

void Session::TimerDue(SessionTimer timer)
{
    switch (timer) {
    case SessionTimer::DeferredRoll:
        // UnloadGame disarms this timer, so a roll that comes due after its game has gone is
        // dropped instead of reaching an empty game_.
        if (Disarm(timer)) {
            game_->DeferredRoll();
        }
        break;
    case SessionTimer::PreviousGameEnd:
        EndPreviousGame();
        break;
    }
}

void Session::ShowMainWindow()
{
    if (!game_) {
        LoadGame();
    }
    mainShown_ = true;
    frontEnd_.ShowMainView();
}

void Session::HideMainWindow()
{
    mainShown_ = false;
    frontEnd_.HideMainView();
}

void Session::OpenArrestDialog()
{
    arrestOpen_ = true;
    season_->Arrested();
    frontEnd_.OpenArrestQuestion(*game_);
}

void Session::CloseArrestDialog()
{
    arrestOpen_ = false;
    frontEnd_.CloseArrestQuestion();
}

void Session::OpenProfileDialog()
{
    profileOpen_ = true;
    Arm(SessionTimer::PreviousGameEnd);
    frontEnd_.OpenProfileForm(ReadProfileLines(files_));
}

void Session::ArmDeferredRoll() { Arm(SessionTimer::DeferredRoll); }

// The season's outcome is told after the season is in the history, and after a failed save is
// told: a game killed while the outcome waits for its answer has lost nothing, and the message
// stands while the finished game is still on screen.
void Session::Tell(MessageIcon icon, const std::string& text, const std::string& title)
{
    KeepFinishedSeason();
    frontEnd_.Tell(icon, text, title);
}

bool Session::Ask(const std::string& text, const std::string& title) { return frontEnd_.Ask(text, title); }

CalendarDay Session::Today() { return frontEnd_.Today(); }

void Session::LoadGame()
{
    game_ = std::make_unique<Career>(*this, random_, files_);
    season_ = SeasonTracker::Follow(game_->State());
    frontEnd_.LoadMainView(*game_);
    game_->Start();
}

void Session::KeepFinishedSeason()
{
    // TakeFinished yields a season only once, so calling this after every answer and again from
    // Tell appends no duplicate.
    const std::optional<SeasonRecord> season = season_->TakeFinished(frontEnd_.Now());
    if (season) {
        ReportFailedSave(SavedFile::History, AppendSeason(files_, *season));
    }
}

void Session::UnloadGame()
{
    if (!game_) {
        return;
    }
    const SaveResult saved = game_->End();
    Disarm(SessionTimer::DeferredRoll);
    mainShown_ = false;
    // Ownership of the game passes to the front end with its view; an empty game_ is what the
    // other methods take as no game loaded.
    frontEnd_.UnloadMainView(std::move(game_));
    ReportFailedSave(SavedFile::LeaderRecord, saved);
    EndWhenNothingIsOpen();
}

// A finished game that waits for the profile form's timer ends now, and the timer finds nothing
// left to do.
void Session::EndPreviousGame()
{
    if (Disarm(SessionTimer::PreviousGameEnd)) {
        UnloadGame();
    }
}

void Session::ReportFailedSave(SavedFile file, SaveResult result)
{
    if (!IsFailure(result)) {
        return;
    }
    const std::string text = FailedSaveText(file, result);
    std::cerr << "tumsvaldis: " << text << '\n';
    // The flag is set before the message is shown, and the old value decides whether to show it.
    // The front end is called directly because Session::Tell would first run KeepFinishedSeason,
    // which can itself end up here.
    if (!std::exchange(told_.at(static_cast<std::size_t>(file)), true)) {
        frontEnd_.Tell(MessageIcon::Warning, text, Tr("Saglabāšana neizdevās"));
    }
}

void Session::CloseForm()
{
    profileOpen_ = false;
    frontEnd_.CloseProfileForm();
    EndWhenNothingIsOpen();
}

void Session::EndWhenNothingIsOpen()
{
    // mainShown_ is left out on purpose of this test: a hidden game still keeps the program alive.
    if (!game_ && !arrestOpen_ && !profileOpen_ && !aboutOpen_) {
        frontEnd_.EndProgram();
    }
}

void Session::Arm(SessionTimer timer)
{
    // One flag per timer: arming twice before it is due still allows one run, as the first Disarm
    // clears it.
    armed_.at(Slot(timer)) = true;
    frontEnd_.Schedule(timer);
}

bool Session::Disarm(SessionTimer timer) { return std::exchange(armed_.at(Slot(timer)), false); }

} // namespace tumsvaldis
