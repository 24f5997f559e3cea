#include "command.h"

#include "common/plain_text.h"
#include "game/career_rules.h"

#include <array>

namespace tumsvaldis::terminal {

namespace {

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

CommandKind LetterCommand(char letter)
{
    switch (LowerAscii(letter)) {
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
    if (crime >= 0 && crime < kCrimesPerRank) {
        return {CommandKind::SelectCrime, crime};
    }
    return {LetterCommand(command.front())};
}

std::span<const CommandHelp> CommandList() { return kCommands; }

std::optional<char> AnswerLetter(std::string_view line, std::string_view letters)
{
    const std::string_view answer = Trimmed(line);
    if (answer.size() != 1 || letters.find(LowerAscii(answer.front())) == std::string_view::npos) {
        return std::nullopt;
    }
    return LowerAscii(answer.front());
}

} // namespace tumsvaldis::terminal
