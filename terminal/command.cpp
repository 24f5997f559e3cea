// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"

#include "common/plain_text.h"
#include "common/whole_number.h"
#include "game/career_rules.h"
#include "texts/catalogue.h"

#include <array>
#include <optional>

namespace tumsvaldis::terminal {

namespace {

// The list names the letters of the player's language; a letter taken from a button's caption
// is translated with it.
constexpr std::array kCommands {
    CommandHelp {"1–7", N_("izvēlas noziegumu")},
    CommandHelp {N_("i vai tukša rinda"), N_("izdara izvēlēto noziegumu (poga „Izdarīt noziegumu!“)")},
    // TRANSLATORS: the command letter of the button "I&ziet".
    CommandHelp {N_("z"), N_("iziet uzreiz, līdera rekordu nesaglabājot (poga „Iziet“)")},
    CommandHelp {"k", N_("novāc līderi (poga „Killer“)")},
    // TRANSLATORS: the command letter of the button "&Jauna spēle".
    CommandHelp {N_("j"), N_("sāk jaunu spēli (poga „Jauna spēle“); sezonas vidū vispirms pārjautā")},
    // TRANSLATORS: the command letter of the button "&Par...".
    CommandHelp {N_("p"), N_("ziņas par spēli (poga „Par...“)")},
    CommandHelp {"?", N_("palīgs par spēles noteikumiem")},
    CommandHelp {N_("h vai help"), N_("šis komandu saraksts")},
    CommandHelp {"r", N_("parāda spēles stāvokli vēlreiz")},
    CommandHelp {N_("v vai v N"), N_("sezonu vēsture un jaunākās (vai tabulas N. rindas) sezonas gaita")},
    CommandHelp {N_("q, quit vai exit"), N_("beidz spēli kā loga aizvēršana, līdera rekordu saglabājot")},
};

// The Latvian letters and the English ones work in either language, so a player's fingers need not
// follow the language they read; no letter of one means another command in the other.
CommandKind LetterCommand(char letter)
{
    switch (LowerAscii(letter)) {
    case 'i':
    case 'c':
        return CommandKind::Commit;
    case 'z':
    case 'x':
        return CommandKind::Exit;
    case 'k':
        return CommandKind::RemoveLeader;
    case 'j':
    case 'n':
        return CommandKind::NewGame;
    case 'p':
    case 'a':
        return CommandKind::About;
    case '?':
        return CommandKind::Help;
    case 'h':
        return CommandKind::ListCommands;
    case 'r':
        return CommandKind::ShowBoard;
    default:
        return CommandKind::Unknown;
    }
}

} // namespace

namespace {

constexpr char kHistoryLetter = 'v';

// "v", or "v" and a row number, with or without a space between.
std::optional<Command> HistoryCommand(std::string_view command)
{
    if (command.empty() || LowerAscii(command.front()) != kHistoryLetter) {
        return std::nullopt;
    }
    const std::string_view number = Trimmed(command.substr(1));
    if (number.empty()) {
        return Command {CommandKind::History, 0, 1};
    }
    const std::optional<int> row = WholeNumber<int>(number);
    if (!row) {
        return std::nullopt;
    }
    return Command {CommandKind::History, 0, *row};
}

} // namespace

Command ParseCommand(std::string_view line)
{
    const std::string_view command = Trimmed(line);
    if (command.empty()) {
        return {CommandKind::Commit};
    }
    if (const std::optional<Command> history = HistoryCommand(command)) {
        return *history;
    }
    if (IsQuitWord(command)) {
        return {CommandKind::Quit};
    }
    if (EqualIgnoringAsciiCase(command, "help")) {
        return {CommandKind::ListCommands};
    }
    if (command.size() != 1) {
        return {};
    }
    const int crime = command.front() - '1';
    if (crime >= 0 && crime < kCrimesPerRank) {
        return {CommandKind::SelectCrime, crime};
    }
    return {LetterCommand(command.front())};
}

std::span<const CommandHelp> CommandList() { return kCommands; }

bool IsQuitWord(std::string_view line)
{
    const std::string_view word = Trimmed(line);
    return EqualIgnoringAsciiCase(word, "q") || EqualIgnoringAsciiCase(word, "quit")
        || EqualIgnoringAsciiCase(word, "exit");
}

std::optional<char> AnswerLetter(std::string_view line, std::string_view letters)
{
    const std::string_view answer = Trimmed(line);
    if (answer.size() != 1 || letters.find(LowerAscii(answer.front())) == std::string_view::npos) {
        return std::nullopt;
    }
    return LowerAscii(answer.front());
}

} // namespace tumsvaldis::terminal
