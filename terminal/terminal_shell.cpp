#include "terminal_shell.h"

#include "command.h"
#include "game/leader_record.h"
#include "game/profile_file.h"
#include "session/box_filters.h"
#include "texts.h"
#include "turn_text.h"

#include <iostream>

namespace tumsvaldis::terminal {

namespace {

constexpr const char* kUnknownCommand = "Nezināma komanda. Komandu saraksts: h";
constexpr const char* kAlreadySelected = "Šis noziegums jau ir izvēlēts.";
constexpr const char* kYesOrNo = "Atbildi j (jā) vai n (nē).";
constexpr const char* kPayOrRefuse = "Atbildi j („Jā sapiķošu“) vai f („Fu*k off“).";
constexpr const char* kCannotPay = "Kukulim nepietiek navara: atliek tikai f („Fu*k off“).";
constexpr const char* kDigitsOnly = "Vecumu raksti tikai ar cipariem.";
constexpr const char* kFillIn = "Šis lauks jāaizpilda.";
constexpr const char* kProfileTitle = "Kriminālā subjekta informācija";

} // namespace

TerminalShell::TerminalShell(RandomSource& random, FileStore& files, Console& console, Painter paint,
    std::function<CalendarDay()> today, std::string decimalSeparator)
    : random_(random)
    , files_(files)
    , console_(console)
    , paint_(paint)
    , today_(std::move(today))
    , decimalSeparator_(std::move(decimalSeparator))
{ }

TerminalShell::~TerminalShell() = default;

void TerminalShell::Run()
{
    ShowMainWindow();
    while (!ended_) {
        RunTimers();
        if (frmUser_) {
            ProfileDialogTurn();
        } else if (arrestOpen_) {
            ArrestDialogTurn();
        } else if (career_ && mainShown_) {
            MainWindowTurn();
        } else {
            ended_ = true;
        }
    }
}

void TerminalShell::HideMainWindow() { mainShown_ = false; }

void TerminalShell::ShowMainWindow()
{
    if (!career_) {
        LoadMainWindow();
    }
    mainShown_ = true;
}

void TerminalShell::OpenArrestDialog()
{
    arrestOpen_ = true;
    arrestAsked_ = false;
}

void TerminalShell::CloseArrestDialog() { arrestOpen_ = false; }

void TerminalShell::OpenProfileDialog()
{
    frmUser_.emplace(ReadProfileLines(files_), decimalSeparator_);
    previousGameLoaded_ = career_ != nullptr;
}

void TerminalShell::ArmDeferredRoll() { rollArmed_ = true; }

void TerminalShell::Tell(MessageIcon /*icon*/, const std::string& text, const std::string& title)
{
    console_.WriteLine(paint_(title, Tone::Heading) + ": " + text);
    if (!inputEnded_ && !console_.Acknowledge()) {
        inputEnded_ = true;
    }
}

bool TerminalShell::Ask(const std::string& text, const std::string& title)
{
    console_.WriteLine(paint_(title, Tone::Heading) + ": " + text);
    while (const auto line = Read("j/n?")) {
        if (const auto letter = AnswerLetter(*line, "jn")) {
            return *letter == 'j';
        }
        console_.WriteLine(kYesOrNo);
    }
    return false;
}

CalendarDay TerminalShell::Today() { return today_(); }

void TerminalShell::LoadMainWindow()
{
    career_ = std::make_unique<Career>(*this, random_, files_);
    const CareerState& state = career_->State();
    const auto changed = [this](const auto& /*value*/) { changed_ = true; };
    state.Diena.Watch(changed);
    state.Reitings.Watch(changed);
    state.Navars.Watch(changed);
    state.Statuss.Watch(changed);
    state.Crimes.Watch(changed);
    state.Selected.Watch(changed);
    state.Risk.Watch(changed);
    state.Reit.Watch(changed);
    state.Nav.Watch(changed);
    state.Boss.Watch(changed);
    state.Punkti.Watch(changed);
    gameShown_ = false;
    career_->Start();
}

void TerminalShell::UnloadMainWindow()
{
    if (!career_) {
        return;
    }
    if (!career_->End()) {
        std::cerr << "tumsvaldis: " << kLeaderWriteName << ": the leader record could not be saved\n";
    }
    rollArmed_ = false;
    career_.reset();
    mainShown_ = false;
}

void TerminalShell::RunTimers()
{
    if (rollArmed_) {
        rollArmed_ = false;
        career_->DeferredRoll();
    }
    EndPreviousGame();
}

void TerminalShell::EndPreviousGame()
{
    if (previousGameLoaded_) {
        previousGameLoaded_ = false;
        UnloadMainWindow();
    }
}

void TerminalShell::MainWindowTurn()
{
    ShowChanges();
    if (const auto line = Read({})) {
        RunCommand(*line);
    } else {
        EndOfInput();
    }
}

void TerminalShell::RunCommand(const std::string& line)
{
    const Command command = ParseCommand(line);
    switch (command.kind) {
    case CommandKind::SelectCrime:
        if (command.crime == career_->State().Selected.Get()) {
            console_.WriteLine(kAlreadySelected);
        } else {
            career_->SelectCrime(command.crime);
        }
        break;
    case CommandKind::Commit:
        career_->CommitCrime();
        break;
    case CommandKind::Exit:
        ended_ = true;
        break;
    case CommandKind::RemoveLeader:
        career_->RemoveLeader();
        break;
    case CommandKind::NewGame:
        NewGame();
        break;
    case CommandKind::About:
        Print(AboutLines());
        break;
    case CommandKind::Help:
        Print(HelpLines());
        break;
    case CommandKind::ListCommands:
        Print(CommandLines());
        break;
    case CommandKind::Unknown:
        console_.WriteLine(kUnknownCommand);
        break;
    }
}

void TerminalShell::NewGame()
{
    OpenProfileDialog();
    UnloadMainWindow();
}

void TerminalShell::ArrestDialogTurn()
{
    if (!arrestAsked_) {
        arrestAsked_ = true;
        console_.WriteLine(career_->BribeQuestion());
        console_.WriteLine(career_->CanPayBribe() ? "j: Jā sapiķošu, f: Fu*k off" : "f: Fu*k off");
    }
    const auto line = Read({});
    if (!line) {
        EndOfInput();
        return;
    }
    const auto letter = AnswerLetter(*line, "jf");
    if (!letter) {
        console_.WriteLine(career_->CanPayBribe() ? kPayOrRefuse : kCannotPay);
    } else if (*letter == 'f') {
        career_->RefuseBribe();
    } else if (career_->CanPayBribe()) {
        career_->PayBribe();
    } else {
        console_.WriteLine(kCannotPay);
    }
}

void TerminalShell::ProfileDialogTurn()
{
    console_.WriteLine(paint_(kProfileTitle, Tone::Heading));
    for (const ProfileBox box : kProfileBoxes) {
        if (!FillBox(box)) {
            EndOfInput();
            return;
        }
    }
    SaveProfile();
}

bool TerminalShell::FillBox(ProfileBox box)
{
    while (true) {
        const std::string& offered = frmUser_->Text(box);
        std::string question(BoxLabel(box));
        if (!offered.empty()) {
            question.insert(question.size() - 1, " [" + offered + "]");
        }
        const auto line = Read(question);
        if (!line) {
            return false;
        }
        const ProfileForm::Answer answer = frmUser_->Enter(box, *line);
        if (!answer.refused.empty()) {
            console_.WriteLine(RefusalNote(answer.refused));
        }
        switch (answer.outcome) {
        case ProfileForm::Outcome::Taken:
            return true;
        case ProfileForm::Outcome::NotANumber:
            console_.WriteLine(kDigitsOnly);
            break;
        case ProfileForm::Outcome::Empty:
            console_.WriteLine(kFillIn);
            break;
        case ProfileForm::Outcome::NotStorable:
            // The refusal note has said why.
            break;
        }
    }
}

// "&Gatavs", in the dialog's order: a fresh game shown, the profile given to it, then saved.
void TerminalShell::SaveProfile()
{
    EndPreviousGame();
    const Profile profile = frmUser_->Filled();
    ShowMainWindow();
    career_->TakeProfile(profile);
    // Without the file the next game just starts with empty boxes.
    WriteProfile(files_, profile);
    frmUser_.reset();
}

void TerminalShell::EndOfInput()
{
    EndPreviousGame();
    frmUser_.reset();
    arrestOpen_ = false;
    UnloadMainWindow();
    ended_ = true;
}

void TerminalShell::ShowChanges()
{
    const CareerState& state = career_->State();
    if (!gameShown_) {
        gameShown_ = true;
        changed_ = true;
        Print(GameStartLines(state, paint_));
    }
    if (changed_) {
        changed_ = false;
        console_.WriteLine({});
        Print(TurnLines(state, paint_));
    }
}

void TerminalShell::Print(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        console_.WriteLine(line);
    }
}

std::optional<std::string> TerminalShell::Read(std::string_view question)
{
    if (inputEnded_) {
        return std::nullopt;
    }
    auto line = console_.ReadLine(question);
    inputEnded_ = !line.has_value();
    return line;
}

} // namespace tumsvaldis::terminal
