#include "command.h"

#include <array>
#include <cctype>

namespace tumsvaldis::terminal {

namespace {

constexpr int kCrimeOptions = 7;

constexpr std::array kCommands {
    CommandHelp {"1–7", "izvēlas noziegumu"},
    CommandHelp {"i vai tukša rinda", "izdara izvēlēto noziegumu (poga „Izdarīt noziegumu!“)"},
    CommandHelp {"z", "iziet uzreiz, līdera rekordu nesaglabājot (poga „Iziet“)"},
    CommandHelp {"k", "novāc līderi (poga „Killer“)"},
    CommandHelp {"j", "sāk jaunu spēli (poga „Jauna spēle“)"},
    CommandHelp {"p", "ziņas par spēli (poga „Par...“)"},
    CommandHelp {"?", "palīgs par spēles noteikumiem"},
    CommandHelp {"h", "šis komandu saraksts"},
};

std::string_view Trimmed(std::string_view line)
{
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

char Lower(char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); }

CommandKind LetterCommand(char letter)
{
    switch (Lower(letter)) {
    case 'i':
        return CommandKind::Commit;
    case 'z':
        return CommandKind::Exit;
    case 'k':
        return CommandKind::RemoveLeader;
    case 'j':
        return CommandKind::NewGame;
    case 'p':
        return CommandKind::About;
    case '?':
        return CommandKind::Help;
    case 'h':
        return CommandKind::ListCommands;
    default:
        return CommandKind::Unknown;
    }
}

} // namespace

Command ParseCommand(std::string_view line)
{
    const std::string_view command = Trimmed(line);
    if (command.empty()) {
        return {CommandKind::Commit};
    }
    if (command.size() != 1) {
        return {};
    }
    const int crime = command.front() - '1';
    if (crime >= 0 && crime < kCrimeOptions) {
        return {CommandKind::SelectCrime, crime};
    }
    return {LetterCommand(command.front())};
}

std::span<const CommandHelp> CommandList() { return kCommands; }

std::optional<char> AnswerLetter(std::string_view line, std::string_view letters)
{
    const std::string_view answer = Trimmed(line);
    if (answer.size() != 1 || letters.find(Lower(answer.front())) == std::string_view::npos) {
        return std::nullopt;
    }
    return Lower(answer.front());
}

} // namespace tumsvaldis::terminal
