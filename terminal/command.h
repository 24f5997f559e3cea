// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tumsvaldis::terminal {

// What a line typed at the main window asks for: a crime option or one of the window's buttons.
enum class CommandKind {
    SelectCrime,
    Commit,
    Exit,
    RemoveLeader,
    NewGame,
    About,
    Help,
    ListCommands,
    ShowBoard,
    // The history of seasons, with the chart of one of them.
    History,
    // Ends the game as the main window's close box does, keeping the leader record.
    Quit,
    Unknown,
};

struct Command {
    CommandKind kind = CommandKind::Unknown;
    // The crime option 0..6, for SelectCrime.
    int crime = 0;
    // The history table's row whose season is charted, 1 for the newest, for History.
    int row = 0;

    bool operator==(const Command&) const = default;
};

// Spaces around the command do not count, nor the letter case. Besides the letters, "help" lists
// the commands and "quit" or "exit" ends the game, as players of other terminal programs expect.
// "v" may be followed by the number of a row of the history's table, "v 3".
Command ParseCommand(std::string_view line);

// One line of the command list: what to type, and what it does.
struct CommandHelp {
    std::string_view keys;
    std::string_view meaning;
};

std::span<const CommandHelp> CommandList();

// "q", "quit" or "exit": the words that end a terminal program.
bool IsQuitWord(std::string_view line);

// The letter when the line is one of these lower-case letters, in either case; nothing otherwise.
std::optional<char> AnswerLetter(std::string_view line, std::string_view letters);

} // namespace tumsvaldis::terminal
