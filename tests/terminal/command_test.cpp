// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/command.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace tumsvaldis::terminal {
namespace {

// The name becomes the last part of the test's name, so it must be unique in the table and hold
// only characters that GoogleTest accepts there.
struct ParseCase {
    const char* name;
    std::string line;
    Command command;
};

// GoogleTest finds this through the parameter's namespace and prints the row's name where it would
// otherwise show the struct's raw bytes.
void PrintTo(const ParseCase& param, std::ostream* out) { *out << param.name; }

class ParseCommandTest : public ::testing::TestWithParam<ParseCase> { };

// The whole Command is compared, so a row that gives the kind alone also demands the default crime
// and history row.
TEST_P(ParseCommandTest, ReadsTheLine) { EXPECT_EQ(ParseCommand(GetParam().line), GetParam().command); }

// Players count crimes from 1 and the command from 0: "7" gives index 6, while "0" and "8" fall
// outside. The third value is the history row, counted from 1 at the newest, so a bare "v" means 1
// and "v12" means 12. Blanks around the line and the case of its letters do not matter, and a line
// of blanks alone commits. A word must match as a whole: "quit" quits, but "quits" and "iziet" are
// unknown although they begin like a command.
INSTANTIATE_TEST_SUITE_P(Lines, ParseCommandTest,
    ::testing::Values(ParseCase {"FirstCrime", "1", {CommandKind::SelectCrime, 0}},
        ParseCase {"LastCrime", "7", {CommandKind::SelectCrime, 6}},
        ParseCase {"CrimeWithSpaces", "  4 \t", {CommandKind::SelectCrime, 3}},
        ParseCase {"NoEighthCrime", "8", {CommandKind::Unknown}},
        ParseCase {"NoCrimeZero", "0", {CommandKind::Unknown}},
        ParseCase {"TwoDigits", "12", {CommandKind::Unknown}},
        ParseCase {"EmptyLineCommits", "", {CommandKind::Commit}},
        ParseCase {"SpacesCommit", "   ", {CommandKind::Commit}},
        ParseCase {"CarriageReturnCommits", "\r", {CommandKind::Commit}},
        ParseCase {"LetterICommits", "i", {CommandKind::Commit}},
        ParseCase {"CapitalLetter", "I", {CommandKind::Commit}}, ParseCase {"Exit", "z", {CommandKind::Exit}},
        ParseCase {"Killer", "k", {CommandKind::RemoveLeader}},
        ParseCase {"NewGame", "J", {CommandKind::NewGame}}, ParseCase {"About", "p", {CommandKind::About}},
        ParseCase {"Help", "?", {CommandKind::Help}},
        ParseCase {"CommandList", "h", {CommandKind::ListCommands}},
        ParseCase {"HelpWord", " Help ", {CommandKind::ListCommands}},
        ParseCase {"ShowBoard", "r", {CommandKind::ShowBoard}},
        ParseCase {"HistoryOfTheNewest", "v", {CommandKind::History, 0, 1}},
        ParseCase {"HistoryRow", " V 3 ", {CommandKind::History, 0, 3}},
        ParseCase {"HistoryRowJoined", "v12", {CommandKind::History, 0, 12}},
        ParseCase {"HistoryRowNotANumber", "v x", {CommandKind::Unknown}},
        ParseCase {"HistoryWord", "vesture", {CommandKind::Unknown}},
        ParseCase {"QuitLetter", "Q", {CommandKind::Quit}},
        ParseCase {"QuitWord", "quit", {CommandKind::Quit}},
        ParseCase {"ExitWord", "EXIT", {CommandKind::Quit}},
        ParseCase {"QuitWordLonger", "quits", {CommandKind::Unknown}},
        ParseCase {"WordStartingWithACommand", "iziet", {CommandKind::Unknown}},
        ParseCase {"EnglishCommit", "c", {CommandKind::Commit}},
        ParseCase {"EnglishExit", "X", {CommandKind::Exit}},
        ParseCase {"EnglishNewGame", "n", {CommandKind::NewGame}},
        ParseCase {"EnglishAbout", "a", {CommandKind::About}},
        ParseCase {"OtherLetter", "b", {CommandKind::Unknown}},
        ParseCase {"LatvianLetter", "ā", {CommandKind::Unknown}}),
    [](const auto& info) { return std::string(info.param.name); });

// "h" must list a way to every command, and nothing that is none.
TEST(CommandList, ListsAKeyForEveryCommand)
{
    // A set, because several listed entries may lead to the same kind.
    std::set<CommandKind> listed;
    for (const CommandHelp& command : CommandList()) {
        // Only the first character of the keys text is parsed, so each entry of the list must
        // begin with a key that works as a line by itself.
        const CommandKind kind = ParseCommand(command.keys.substr(0, 1)).kind;
        EXPECT_NE(kind, CommandKind::Unknown) << command.keys;
        listed.insert(kind);
    }
    // Equality works both ways: a kind missing from the list fails, and so does one that is not
    // named here. A new command kind therefore has to be added to this set by hand.
    EXPECT_EQ(listed,
        (std::set {CommandKind::SelectCrime, CommandKind::Commit, CommandKind::Exit,
            CommandKind::RemoveLeader, CommandKind::NewGame, CommandKind::About, CommandKind::Help,
            CommandKind::ListCommands, CommandKind::ShowBoard, CommandKind::History, CommandKind::Quit}));
}

struct AnswerCase {
    const char* name;
    std::string line;
    // Empty when the line is not one of the offered answers.
    std::optional<char> letter;
};

void PrintTo(const AnswerCase& param, std::ostream* out) { *out << param.name; }

class AnswerLetterTest : public ::testing::TestWithParam<AnswerCase> { };

TEST_P(AnswerLetterTest, TakesOnlyTheOfferedLetters)
{
    // Two letters are on offer, j and f. " F " loses its blanks and its capital and gives 'f',
    // while "jā" begins with an offered letter but is longer than one, so it gives nothing.
    EXPECT_EQ(AnswerLetter(GetParam().line, "jf"), GetParam().letter);
}

INSTANTIATE_TEST_SUITE_P(Lines, AnswerLetterTest,
    ::testing::Values(AnswerCase {"Pay", "j", 'j'}, AnswerCase {"RefuseInCapitals", " F ", 'f'},
        AnswerCase {"OtherLetter", "n", std::nullopt}, AnswerCase {"Empty", "", std::nullopt},
        AnswerCase {"Word", "jā", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis::terminal
