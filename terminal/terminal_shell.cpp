// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_shell.h"

#include "command.h"
#include "common/plain_text.h"
#include "encodings/utf8.h"
#include "game/career_rules.h"
#include "game/leader_record.h"
#include "history/history_file.h"
#include "session/box_filters.h"
#include "texts.h"
#include "texts/catalogue.h"
#include "texts/format.h"
#include "turn_text.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>
#include <utility>

namespace tumsvaldis::terminal {

namespace {

// Looked up in the catalogue where they are shown.
constexpr const char* kUnknownCommand = N_("Nezināma komanda. Komandu saraksts: h");
// Shown when the number names the crime already marked on the board; RunCommand then leaves the
// session alone.
constexpr const char* kAlreadySelected = N_("Šis noziegums jau ir izvēlēts.");
constexpr const char* kYesOrNo = N_("Atbildi j (jā) vai n (nē).");
constexpr const char* kPayOrRefuse = N_("Atbildi j („Jā sapiķošu“) vai f („Fu*k off“).");
constexpr const char* kCannotPay = N_("Kukulim nepietiek navara: atliek tikai f („Fu*k off“).");
constexpr const char* kDigitsOnly = N_("Vecumu raksti tikai ar cipariem.");
constexpr const char* kFillIn = N_("Šis lauks jāaizpilda.");
constexpr const char* kProfileTitle = N_("Kriminālā subjekta informācija");
// The main turn's and the arrest question's prompts differ, as their letters do.
constexpr const char* kTurnPrompt = N_("gājiens>");
constexpr const char* kBribePrompt = N_("kukulis (j/f)>");
constexpr const char* kRefusalPrompt = N_("kukulis (f)>");
constexpr const char* kCommandsHint = N_("Komandu saraksts: h; beigt spēli: q");

// Yes is j ("jā") or y ("yes") in either language, to a question and to the bribe alike.
constexpr std::string_view kYesOrNoLetters = "jyn";
// The bribe is refused with f, so n is not among its letters.
constexpr std::string_view kBribeLetters = "jyf";

// The timer's value is its index in due_, so the values have to stay below the number of entries
// in kSessionTimers; due_.at() throws std::out_of_range for a larger one.
std::size_t Slot(SessionTimer timer) { return static_cast<std::size_t>(timer); }

// The name boxes cut a longer answer to their length, as the windows' boxes take a paste; the
// player hears of it. The age box's cut is its number's.
bool CutToTheBox(ProfileBox box, std::string_view answer)
{
    // Counts characters and not bytes: "Kļička" is 8 bytes in UTF-8 but 6 characters. Blanks at
    // the ends are trimmed first, so they don't make an answer count as cut, and an answer exactly
    // as long as the box passes without a note.
    return box != ProfileBox::Age && DecodeUtf8(Trimmed(answer)).size() > BoxLength(box);
}

} // namespace

// The shell hands itself to the session as its front end. session_ is declared last in the class,
// so the members that its calls back into the shell use are built before it and destroyed after
// it. files and console are held by reference and must outlive the shell.
TerminalShell::TerminalShell(RandomSource& random, FileStore& files, Console& console, Painter paint,
    std::function<CalendarDay()> today, std::string decimalSeparator, std::function<Screen()> screen)
    : files_(files)
    , console_(console)
    , paint_(paint)
    , today_(std::move(today))
    , decimalSeparator_(std::move(decimalSeparator))
    , screen_(std::move(screen))
    , session_(random, files, *this)
{ }

TerminalShell::~TerminalShell() = default;

// Each round first runs the timers left by the previous one (by Start in the first round) and then
// takes one turn, so what a timer opens or prints comes before the next prompt.
void TerminalShell::Run()
{
    session_.Start();
    while (!ended_) {
        RunDueTimers();
        TakeTurn();
    }
}

void TerminalShell::LoadMainView(const Career& game)
{
    const CareerState& state = game.State();
    // The callback ignores the value and just raises a flag, so a command that changes five fields
    // still prints one board, in ShowChanges. It is generic because the watched fields differ in
    // type. The date and the player's profile are not watched, as GameStartLines prints them once
    // a game.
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
    // Reset for each game, so that its opening lines and its season's end are printed anew.
    // commandsHinted_ is left alone: the hint comes once a run.
    gameShown_ = false;
    seasonEndShown_ = false;
}

// Nothing of the finished game is printed any more, so it goes here.
void TerminalShell::UnloadMainView(std::unique_ptr<Career> /*finished*/) { }

void TerminalShell::ShowMainView() { }

void TerminalShell::HideMainView() { }

// Makes the next ArrestQuestionTurn print the question in full; later tries at the same question
// get just the prompt.
void TerminalShell::OpenArrestQuestion(const Career& /*game*/) { arrestAsked_ = false; }

void TerminalShell::CloseArrestQuestion() { }

void TerminalShell::OpenProfileForm(const std::vector<std::string>& lastProfile)
{
    // Replaces any form still held, so the boxes start again from lastProfile.
    form_.emplace(lastProfile, decimalSeparator_);
}

// ProfileFormTurn and FillBox use form_ without checking it, so they may run only between
// OpenProfileForm and this call.
void TerminalShell::CloseProfileForm() { form_.reset(); }

void TerminalShell::Tell(MessageIcon /*icon*/, const std::string& text, const std::string& title)
{
    // The season's closing line has to come before the message that tells its outcome. The call
    // prints nothing while the season runs or once the line has been shown.
    ShowSeasonEnd();
    console_.WriteLine(paint_(title, Tone::Heading) + ": " + text);
    // Once the input has ended there is nobody to acknowledge a message, so the text is still
    // printed but nothing waits. A failed acknowledgement ends the input for the later reads too,
    // through the flag that Take checks.
    if (!inputEnded_ && !console_.Acknowledge()) {
        inputEnded_ = true;
    }
}

bool TerminalShell::Ask(const std::string& text, const std::string& title)
{
    console_.WriteLine(paint_(title, Tone::Heading) + ": " + text);
    return YesOrNo();
}

bool TerminalShell::YesOrNo()
{
    // Asks again until the answer holds one of the letters or the input ends.
    while (const auto line = Read(Tr("j/n?"))) {
        if (const auto letter = AnswerLetter(*line, kYesOrNoLetters)) {
            // Both j and y mean yes, so comparing with n alone is enough.
            return *letter != 'n';
        }
        console_.WriteLine(Tr(kYesOrNo));
    }
    // The end of input counts as no: StartNewGame then keeps the running season, and the next turn
    // finds the input ended and tells the session.
    return false;
}

// The window shows the last day's card behind the season's outcome; here the outcome comes with
// the rating it was decided by.
void TerminalShell::ShowSeasonEnd()
{
    const Career* game = session_.Game();
    // Day kSeasonDays itself is still played; the season is over once the day has gone past it.
    // Game() may be null here, because a message can come while no game is loaded.
    if (game == nullptr || seasonEndShown_ || game->State().Diena.Get() <= kSeasonDays) {
        return;
    }
    seasonEndShown_ = true;
    console_.WriteLine({});
    console_.WriteLine(SeasonEndLine(game->State(), paint_));
}

CalendarDay TerminalShell::Today() { return today_(); }

std::int64_t TerminalShell::Now()
{
    // Whole seconds since the epoch of the system clock. That clock can be set back, so a later
    // call may return a smaller number.
    return std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Only marks the timer; RunDueTimers calls the session later, outside the call that armed it.
// Arming a marked timer again changes nothing, so it runs once.
void TerminalShell::Schedule(SessionTimer timer) { due_.at(Slot(timer)) = true; }

void TerminalShell::EndProgram() { ended_ = true; }

void TerminalShell::RunDueTimers()
{
    for (const SessionTimer timer : kSessionTimers) {
        // The flag is cleared before the call, so a timer that arms itself again while it runs
        // keeps its new mark for the next round. One that arms a timer later in kSessionTimers has
        // it run in this same pass; an earlier one waits until after the next turn.
        if (std::exchange(due_.at(Slot(timer)), false)) {
            session_.TimerDue(timer);
        }
    }
}

void TerminalShell::TakeTurn()
{
    switch (session_.Awaits()) {
    case Awaiting::ProfileForm:
        ProfileFormTurn();
        break;
    case Awaiting::ArrestQuestion:
        ArrestQuestionTurn();
        break;
    case Awaiting::MainView:
        MainViewTurn();
        break;
    case Awaiting::Nothing:
        // With nothing left to wait for, a further turn would have nothing to read, so Run ends
        // here as it does after EndProgram.
        ended_ = true;
        break;
    }
}

void TerminalShell::MainViewTurn()
{
    // The board is brought up to date before the prompt, so the player answers to the state the
    // command will act on.
    ShowChanges();
    if (const auto line = ReadAtPrompt(Tr(kTurnPrompt))) {
        RunCommand(*line);
    } else {
        // A missing line is the end of input and not an empty command; an empty line still goes to
        // RunCommand.
        session_.EndOfInput();
    }
}

void TerminalShell::RunCommand(const std::string& line)
{
    // The cases below use session_.Game() without a null check. That holds because the one caller
    // is MainViewTurn, which runs while the session awaits the main view.
    const Command command = ParseCommand(line);
    switch (command.kind) {
    case CommandKind::SelectCrime:
        // Choosing the selected crime again is answered here and does not reach the session.
        if (command.crime == session_.Game()->State().Selected.Get()) {
            console_.WriteLine(Tr(kAlreadySelected));
        } else {
            session_.SelectCrime(command.crime);
        }
        break;
    case CommandKind::Commit:
        session_.CommitCrime();
        break;
    case CommandKind::Exit:
        session_.Exit();
        break;
    case CommandKind::RemoveLeader:
        session_.RemoveLeader();
        break;
    case CommandKind::NewGame:
        StartNewGame();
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
    case CommandKind::ShowBoard:
        ShowBoard();
        break;
    case CommandKind::History:
        ShowHistory(command.row);
        break;
    case CommandKind::Quit:
        // Quitting takes the same path as the end of input, so the session has one way of leaving
        // to handle.
        session_.EndOfInput();
        break;
    case CommandKind::Unknown:
        console_.WriteLine(Tr(kUnknownCommand));
        break;
    }
}

void TerminalShell::StartNewGame()
{
    const int day = session_.Game()->State().Diena.Get();
    // On day 1 nothing has been played yet, so a new game starts at once; from day 2 on the player
    // has to agree first.
    if (day > 1) {
        console_.WriteLine(Format(Tr("Sezona jau rit ({0}. diena). Pamest to un sākt jaunu spēli?"), day));
        if (!YesOrNo()) {
            return;
        }
    }
    session_.NewGame();
}

void TerminalShell::ArrestQuestionTurn()
{
    const Career& game = *session_.Game();
    // TakeTurn comes back here after each answer that settles nothing, and the flag keeps the
    // question from being printed again.
    if (!arrestAsked_) {
        arrestAsked_ = true;
        console_.WriteLine(game.BribeQuestion());
        console_.WriteLine(game.CanPayBribe() ? Tr("j: Jā sapiķošu, f: Fu*k off") : Tr("f: Fu*k off"));
    }
    const auto line = ReadAtPrompt(Tr(game.CanPayBribe() ? kBribePrompt : kRefusalPrompt));
    // These answers don't pass through ParseCommand, so the quit words are checked here, before
    // the letters.
    if (!line || IsQuitWord(*line)) {
        session_.EndOfInput();
        return;
    }
    const auto letter = AnswerLetter(*line, kBribeLetters);
    if (!letter) {
        console_.WriteLine(game.CanPayBribe() ? Tr(kPayOrRefuse) : Tr(kCannotPay));
    } else if (*letter == 'f') {
        session_.RefuseBribe();
    } else if (game.CanPayBribe()) {
        // A yes without enough money gets a note instead. The question stays open, and the next
        // turn prompts for it again.
        session_.PayBribe();
    } else {
        console_.WriteLine(Tr(kCannotPay));
    }
}

void TerminalShell::ProfileFormTurn()
{
    console_.WriteLine(paint_(Tr(kProfileTitle), Tone::Heading));
    // The boxes are asked in the order of kProfileBoxes. If the input ends in one of them, the
    // rest are not asked and no game starts, so Filled() is read only after each box has taken an
    // answer.
    for (const ProfileBox box : kProfileBoxes) {
        if (!FillBox(box)) {
            session_.EndOfInput();
            return;
        }
    }
    session_.StartNextGame(form_->Filled());
}

bool TerminalShell::FillBox(ProfileBox box)
{
    while (true) {
        // Fetched anew on each try, so the question offers what the form holds after the last
        // answer.
        const std::string& offered = form_->Text(box);
        std::string question(BoxLabel(box));
        if (!offered.empty()) {
            // The offer goes in before the label's last character: "Name:" with "Ada" on offer
            // becomes "Name [Ada]:". The label must not be empty, since size() - 1 would wrap
            // round and insert would throw, and it must end in a one-byte character.
            question.insert(question.size() - 1, " [" + offered + "]");
        }
        const auto line = Read(question);
        if (!line) {
            return false;
        }
        const ProfileForm::Answer answer = form_->Enter(box, *line);
        // Printed before the outcome is looked at, so an answer that is taken can carry a note
        // too.
        if (!answer.refused.empty()) {
            console_.WriteLine(RefusalNote(answer.refused));
        }
        switch (answer.outcome) {
        case ProfileForm::Outcome::Taken:
            // The raw line is measured, while the note shows the form's text, which is what was
            // kept.
            if (CutToTheBox(box, *line)) {
                console_.WriteLine(
                    Format(Tr("Saīsināts līdz {0} burtiem: {1}"), BoxLength(box), form_->Text(box)));
            }
            return true;
        case ProfileForm::Outcome::NotANumber:
            console_.WriteLine(Tr(kDigitsOnly));
            break;
        case ProfileForm::Outcome::Empty:
            console_.WriteLine(Tr(kFillIn));
            break;
        case ProfileForm::Outcome::NotStorable:
            // The refusal note has said why.
            break;
        }
    }
}

void TerminalShell::ShowChanges()
{
    const CareerState& state = session_.Game()->State();
    if (!gameShown_) {
        gameShown_ = true;
        // A new game gets its first board even if no watched field has changed since it was
        // loaded.
        changed_ = true;
        Print(GameStartLines(state, paint_));
    }
    if (changed_) {
        ShowBoard();
    }
    if (!commandsHinted_) {
        commandsHinted_ = true;
        console_.WriteLine(Tr(kCommandsHint));
    }
}

void TerminalShell::ShowBoard()
{
    // The player can also ask for the board by command; clearing the flag here keeps the next turn
    // from printing the same board twice.
    changed_ = false;
    console_.WriteLine({});
    Print(TurnLines(session_.Game()->State(), paint_));
}

void TerminalShell::ShowHistory(int row)
{
    console_.WriteLine({});
    const CareerState& state = session_.Game()->State();
    const std::optional<std::string> leaderPoints = HeldPoints({state.Boss.Get(), state.Punkti.Get()});
    // The history is read from the files and the screen asked for at each showing, so a season
    // added or a terminal resized since the last time is taken into account.
    Print(HistoryViewLines(ReadSeasonHistory(files_), row, screen_(), leaderPoints));
}

void TerminalShell::Print(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        console_.WriteLine(line);
    }
}

std::optional<std::string> TerminalShell::Read(std::string_view question)
{
    // The lambda holds a view of the question, which stays valid because Take calls it before
    // returning.
    return Take([this, question] { return console_.ReadLine(question); });
}

std::optional<std::string> TerminalShell::ReadAtPrompt(std::string_view prompt)
{
    return Take([this, prompt] { return console_.ReadAtPrompt(prompt); });
}

// Both kinds of reading go through here, so they share one memory of the end of input: the first
// missing line sets inputEnded_, and from then on the console is not asked again.
std::optional<std::string> TerminalShell::Take(const std::function<std::optional<std::string>()>& read)
{
    if (inputEnded_) {
        return std::nullopt;
    }
    auto line = read();
    inputEnded_ = !line.has_value();
    return line;
}

} // namespace tumsvaldis::terminal
