// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/turn_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tumsvaldis::terminal {
namespace {

// A game in its third rank, with the fifth crime selected.
CareerState ThirdRank()
{
    CareerState state;
    state.Diena.Set(42);
    state.Reitings.Set(-7);
    state.Navars.Set(1250);
    state.Statuss.Set("Kabatzaglis");
    // The first entry is the rank's title and the seven crimes follow, so a crime's number is also
    // its index here. The third is left empty on purpose, and the last carries an access key
    // marker.
    state.Crimes.Set(
        {"Kabatzaglis", "Pirmais", "Otrais", "", "Ceturtais", "Piektais", "Sestais", "S&eptītais"});
    // The selection counts from 0, so 4 marks the line numbered 5.
    state.Selected.Set(4);
    state.Risk.Set(57);
    state.Reit.Set(15);
    state.Nav.Set(256);
    state.Boss.Set("Žurka");
    state.Punkti.Set("901");
    return state;
}

TEST(TurnText, ShowsTheCardTheOfferTheLeaderAndTheCrimesWithTheSelectionMarked)
{
    // The crime without a name keeps its number and has no space after the point. The marker in
    // "S&eptītais" is gone from the last line.
    const std::vector<std::string> expected {
        "Diena 42 no 150",
        "Reitings: -7",
        "Statuss: Kabatzaglis",
        "Navars: 1250",
        "Piedāvājums: Risks(%): 57, Reitings: 15, Navars: 256",
        "Līderis: Žurka, Reitings: 901",
        "Izvēlies noziegumu!",
        "  1. Pirmais",
        "  2. Otrais",
        "  3.",
        "  4. Ceturtais",
        "* 5. Piektais",
        "  6. Sestais",
        "  7. Septītais",
    };
    EXPECT_EQ(TurnLines(ThirdRank(), Painter(false)), expected);
}

// The window shows the record's values in colours; the terminal does where colours are wanted.
TEST(TurnText, PaintsTheValuesInTheWindowsColoursOnlyWhenAsked)
{
    const std::vector<std::string> lines = TurnLines(ThirdRank(), Painter(true));
    // The colour codes enclose the value alone and a reset follows at once, so the label keeps the
    // terminal's own colour. 34 is blue, 32 green and 31 red.
    EXPECT_EQ(lines.at(1), "Reitings: \x1b[34m-7\x1b[0m");
    EXPECT_EQ(lines.at(2), "Statuss: \x1b[32mKabatzaglis\x1b[0m");
    EXPECT_EQ(lines.at(5), "Līderis: \x1b[32mŽurka\x1b[0m, Reitings: \x1b[31m901\x1b[0m");
}

// A hostile leader file or catalogue must not reach the terminal's control sequences.
TEST(TurnText, ControlCharactersFromTheFilesShowAsQuestionMarks)
{
    CareerState state = ThirdRank();
    state.Boss.Set("\x1b[2JŽurka\x07");
    state.Statuss.Set("Kabat\rzaglis");
    // The bytes C2 9B are one character, U+009B, which some terminals take as the start of a
    // control sequence just like escape and a bracket. It must therefore give one question mark,
    // not two.
    state.Crimes.Set({"", "Zagt\x1b]0;x\x07", "", "", "", "", "", "\xc2\x9bJ"});
    const std::vector<std::string> lines = TurnLines(state, Painter(false));
    // A carriage return counts as well, since it would let the rest of the title overwrite the
    // start of the line.
    EXPECT_EQ(lines.at(2), "Statuss: Kabat?zaglis");
    EXPECT_EQ(lines.at(5), "Līderis: ?[2JŽurka?, Reitings: 901");
    EXPECT_EQ(lines.at(7), "  1. Zagt?]0;x?");
    EXPECT_EQ(lines.at(13), "  7. ?J");
}

TEST(TurnText, WithoutACatalogueTheCrimesAreNumberedOnly)
{
    CareerState state;
    // Eight empty texts: the rank's title and the seven crimes.
    state.Crimes.Set(std::vector<std::string>(8));
    state.Selected.Set(0);
    const std::vector<std::string> lines = TurnLines(state, Painter(false));
    // The title was never set in this state, so its placeholder shows.
    EXPECT_EQ(lines.at(2), "Statuss: <Statuss>");
    EXPECT_EQ(lines.at(7), "* 1.");
    EXPECT_EQ(lines.at(13), "  7.");
}

TEST(TurnText, GameStartShowsTheDateAndTheProfile)
{
    CareerState state;
    state.Datums.Set("8. janvāris - otrdiena");
    state.Vards.Set("Jānis");
    state.Vecums.Set("25");
    state.Klicka.Set("Žurka");
    // The profile's three values share one line, and the date has its own above it.
    EXPECT_EQ(GameStartLines(state, Painter(false)),
        (std::vector<std::string> {
            "Šodien ir: 8. janvāris - otrdiena", "Vārds: Jānis, Vecums: 25, Kļička: Žurka"}));
}

struct CaptionCase {
    const char* name;
    std::string caption;
    // The caption as the terminal prints it, where no key can be underlined.
    std::string shown;
};

void PrintTo(const CaptionCase& param, std::ostream* out) { *out << param.name; }

class CaptionTextTest : public ::testing::TestWithParam<CaptionCase> { };

TEST_P(CaptionTextTest, HidesTheAccessKeyMarker)
{
    EXPECT_EQ(CaptionText(GetParam().caption), GetParam().shown);
}

// A single marker before a letter is dropped, a doubled one stands for one real ampersand, and one
// at the very end has no letter to mark and stays.
INSTANTIATE_TEST_SUITE_P(Captions, CaptionTextTest,
    ::testing::Values(CaptionCase {"Plain", "Zagt", "Zagt"}, CaptionCase {"Marker", "&Zagt", "Zagt"},
        CaptionCase {"DoubledMarker", "A && B", "A & B"}, CaptionCase {"MarkerAtTheEnd", "Zagt&", "Zagt&"},
        CaptionCase {"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis::terminal
