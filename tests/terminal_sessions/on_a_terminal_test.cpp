// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal program on a real terminal, where it reads with line editing behind its prompts.
#include "encodings/cp1257.h"
#include "encodings/utf8.h"
#include "terminal_run.h"
#include "text_session.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tumsvaldis::testing {
namespace {

constexpr unsigned short kNarrowTerminal = 40;

// With seed 1, selecting the second crime and committing it ends in an arrest the player cannot
// pay for.
TEST(OnATerminal, TheTurnAndTheArrestQuestionHaveTheirOwnPromptsAndTheLinesFitTheWindow)
{
    TextSession folder;
    folder.PutCatalogue();

    const TerminalRun run = RunOnTerminal(folder.Folder(), {"--seed", "1"},
        {{"gājiens>", "2"}, {"gājiens>", ""}, {"kukulis (f)>", "f"}, {"gājiens>", "q"}}, "C.UTF-8",
        kNarrowTerminal);

    EXPECT_EQ(run.neverShown, "") << run.screen;
    EXPECT_EQ(run.status, 0) << run.screen;
    std::istringstream lines(run.screen);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(DecodeUtf8(line).size(), kNarrowTerminal) << line;
    }
}

// Terminals send UTF-8 whatever the locale says; the plain C locale's ASCII shows "ā" as "a".
TEST(OnATerminal, APlainLocaleTakesTheLettersTheTerminalTypes)
{
    TextSession folder;
    folder.PutCatalogue();

    const TerminalRun run = RunOnTerminal(folder.Folder(), {"--seed", "1"},
        {{"gajiens>", "j"}, {"Vards", "Jānis"}, {"Vecums", "25"}, {"Klicka", "Žurka"}, {"gajiens>", "q"}},
        "C", kNarrowTerminal);

    EXPECT_EQ(run.neverShown, "") << run.screen;
    EXPECT_EQ(run.status, 0) << run.screen;
    EXPECT_EQ(folder.File("User.dat"), EncodeCp1257("Jānis\r\n25\r\nŽurka\r\n")) << run.screen;
}

} // namespace
} // namespace tumsvaldis::testing
