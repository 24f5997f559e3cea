// SPDX-License-Identifier: GPL-3.0-or-later
#include "career_fixture.h"
#include "game/leader_record.h"
#include "tests/support/test_names.h"

#include <optional>
#include <ostream>
#include <string>

namespace tumsvaldis::testing {
namespace {

// "Vecais" is a fixed part of the message, not the name of the beaten leader: the same text is
// expected in the game without any record.
const std::string kWinnerMessage = "tell information Jauns līderis: Vecais... Tu esi labākais!";
const std::string kLoserMessage = "tell error Lūzeris: Nekā... Ir labāki ļautiņi par tevi!";

struct Judgement {
    int reitings;
    std::string punkti;
    bool wins;
};

class RatingBeatsRecordTest : public ::testing::TestWithParam<Judgement> { };

TEST_P(RatingBeatsRecordTest, ComparesByLengthThenByCharacterCodes)
{
    // The rating is compared as text. 100 beats "99" because it is longer, and 9 loses to "08" for
    // being shorter. At equal length the codes decide, so 100 loses to "abc". A negative rating
    // loses even to an empty record, although "-5" has more characters.
    const Judgement& judgement = GetParam();
    EXPECT_EQ(RatingBeatsRecord(judgement.reitings, judgement.punkti), judgement.wins);
}

INSTANTIATE_TEST_SUITE_P(Cases, RatingBeatsRecordTest,
    ::testing::Values(Judgement {-5, "0", false}, Judgement {-5, "", false}, Judgement {0, "0", false},
        Judgement {1, "0", true}, Judgement {99, "100", false}, Judgement {100, "99", true},
        Judgement {100, "100", false}, Judgement {250, "249", true}, Judgement {5, "", true},
        // Not a number: only length and character codes count.
        Judgement {5, "abc", false}, Judgement {100, "abc", false}, Judgement {100, "0x", true},
        Judgement {9, "08", false},
        // Characters, never bytes: "ā" is one character written in two bytes.
        Judgement {10, "ā", true}, Judgement {5, "ā", false}),
    [](const auto& info) {
        // Googletest allows only letters, digits and underscores in these names, while the cases
        // include -5, an empty text and "ā", so both parts go through TestName.
        return "Rating" + TestName(std::to_string(info.param.reitings)) + "Against"
            + TestName(info.param.punkti);
    });

TEST(DayLine, ShowsTheDayOfTheSeason)
{
    EXPECT_EQ(DayLine(1), "Diena 1 no 150");
    // The count is not capped at the length of the season.
    EXPECT_EQ(DayLine(153), "Diena 153 no 150");
}

TEST_F(CareerTest, Day150IsStillPlayed)
{
    StartWith(40, 57);
    JumpToDay(149);
    random.Queue({30});

    career.SelectCrime(1);

    // Day 150 is reached but not passed, so no message follows and no window is opened or hidden.
    EXPECT_EQ(log, (Log {"draw 30", "day 150"}));
}

TEST_F(CareerTest, ASelectionPastDay150RollsThenEndsTheSeasonAndDoesNothingAfter)
{
    StartWith(40, 57);
    JumpToDay(150);
    random.Queue({30});

    career.SelectCrime(1);

    // The rating is still 0 and the missing record counts as "0". A tie does not beat the record,
    // hence the message for the loser.
    EXPECT_EQ(log, (Log {"draw 30", "day 151", kLoserMessage, "open profile", "hide main"}));
}

// A crime on day 150 that earns 5 points against the leader record the game started with.
struct SeasonEnd {
    std::string label;
    std::optional<std::string> leaderFile;
    // The nickname the player gave; none in the opening game, before any profile.
    std::optional<std::string> klicka;
    Log effects;
    LeaderRecord record;
};

void PrintTo(const SeasonEnd& season, std::ostream* out) { *out << season.label; }

// The career fixture is already a googletest test class, so it takes its parameter through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SeasonEndTest : public CareerTest, public ::testing::WithParamInterface<SeasonEnd> { };

TEST_P(SeasonEndTest, ACrimeOnDay150EndsTheSeasonJudgesTheRecordAndStillRollsOnTheHiddenWindow)
{
    const SeasonEnd& season = GetParam();
    if (season.leaderFile) {
        files.files["top.dat"] = *season.leaderFile;
    }
    StartWith(40, 57);
    if (season.klicka) {
        // Without a nickname the field keeps its placeholder "<Klicka>", and a winner then enters
        // the record under that text.
        state.Klicka.Set(*season.klicka);
    }
    JumpToDay(150);
    // Two draws: 100 comes before the day moves to 151, and 90 only after the main window is
    // hidden. The 5 points are those of the offer of risk 57 shown before the crime, so they beat
    // a record of 4 but not one of 5.
    random.Queue({100, 90});

    career.CommitCrime();

    EXPECT_EQ(log, season.effects);
    EXPECT_EQ((LeaderRecord {state.Boss.Get(), state.Punkti.Get()}), season.record);
    // The offer shown at the end is that of the last draw, 90 at rank 1, so the final roll still
    // reaches the state.
    EXPECT_EQ(ShownOffer(), (Offer {90, 9, 81}));
}

// A winner's message comes first, then the points and the nickname.
INSTANTIATE_TEST_SUITE_P(Records, SeasonEndTest,
    ::testing::Values(
        SeasonEnd {"OpeningGameWithoutARecordLeadsUnderThePlaceholderNickname", std::nullopt, std::nullopt,
            {"draw 100", "day 151", kWinnerMessage, "punkti 5", "boss <Klicka>", "open profile", "hide main",
                "draw 90"},
            {"<Klicka>", "5"}},
        SeasonEnd {"AWinnerTakesTheRecordUnderTheNickname", "Vecais\r\n4\r\n", "Zibens",
            {"draw 100", "day 151", kWinnerMessage, "punkti 5", "boss Zibens", "open profile", "hide main",
                "draw 90"},
            {"Zibens", "5"}},
        SeasonEnd {"ALoserLeavesTheRecord", "Vecais\r\n5\r\n", "Zibens",
            {"draw 100", "day 151", kLoserMessage, "open profile", "hide main", "draw 90"}, {"Vecais", "5"}}),
    [](const auto& info) { return info.param.label; });

TEST_F(CareerTest, KillerAnsweredNoChangesNothing)
{
    files.files["top.dat"] = "Vecais\r\n5\r\n";
    StartWith(40, 57);
    shell.answer = false;

    career.RemoveLeader();

    // Only the question is logged: no message, and no change of boss or points.
    EXPECT_EQ(log, (Log {"ask Draudi līderim: Vai novākt esošo līderi?"}));
    EXPECT_EQ(state.Boss.Get(), "Vecais");
    EXPECT_EQ(state.Punkti.Get(), "5");
}

// The answer is not set here, so the test relies on a shell that says yes unless told otherwise.
TEST_F(CareerTest, KillerAnsweredYesWipesTheRecordInMemoryOnly)
{
    files.files["top.dat"] = "Vecais\r\n5\r\n";
    StartWith(40, 57);

    career.RemoveLeader();

    EXPECT_EQ(log,
        (Log {"ask Draudi līderim: Vai novākt esošo līderi?",
            "tell warning Jauniņie, sarosās!: Bijušais līderis novākts...", "boss Rekordu nav!",
            "punkti 0"}));
    EXPECT_EQ(state.Boss.Get(), "Rekordu nav!");
    EXPECT_EQ(state.Punkti.Get(), "0");
    // The file keeps the old leader until the game ends; only End carries the wipe to the disk.
    EXPECT_EQ(files.files["top.dat"], "Vecais\r\n5\r\n");

    ASSERT_EQ(career.End(), SaveResult::Saved);
    EXPECT_EQ(files.files["top.dat"], "Rekordu nav!\r\n0\r\n");
}

} // namespace
} // namespace tumsvaldis::testing
