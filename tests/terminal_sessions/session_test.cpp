// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted sessions: the program plays from a pipe in a folder of fixtures, and what it prints and
// the files it leaves are checked, the files byte for byte.
#include "encodings/cp1257.h"
#include "encodings/utf8.h"
#include "platform/folder_lock.h"
#include "tests/storage/unprivileged.h"
#include "tests/support/reachable_program.h"
#include "text_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tumsvaldis::testing {
namespace {

using Lines = std::vector<std::string>;

// A record is a name line and a rating line, each ended by CR LF. The constants here are UTF-8, as
// this source is, so the expected contents go through EncodeCp1257 before they are compared with
// the bytes on disk.
const std::string kNoRecord = "Rekordu nav!\r\n0\r\n";
const std::string kOldRecord = "Vecais\r\n77\r\n";
// Name, age and nickname, in the order in which the form asks for them.
const std::string kProfile = "Jānis\r\n25\r\nŽurka\r\n";

// Selections that alternate between two crimes, each costing a day.
std::string Selections(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i) {
        // Crime 1 is selected when a game starts, and selecting the selected crime again costs
        // nothing, so the series has to begin with 2: Selections(3) is "2\n1\n2\n". After one
        // commit the game is on day 2; 148 selections bring it to day 150 and the 149th ends the
        // season. Without that commit, 147 selections lead from day 1 to day 148, where the three
        // days of a refusal run past the end.
        lines += i % 2 == 0 ? "2\n" : "1\n";
    }
    return lines;
}

// One row of the table below. The members with defaults come last, so a row may stop early, but
// the values are given by position: a row that sets the catalogue must also write out the seed,
// the locale and the settings before it.
struct Session {
    // It becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // The case of a name counts. A record put as top.dat is found and must be saved back under
    // that name, with no Top.dat appearing beside it.
    std::map<std::string, std::string> filesBefore;
    // When the input runs out, the game ends as its close box ends it, saving the leader record.
    // That is why most rows expect a Top.dat even without a quitting command, and why a row that
    // expects none has to use the exit command.
    std::string input;
    // Blocks of consecutive lines that the output holds, in this order.
    std::vector<Lines> excerpts;
    // Each file's content afterwards; nothing for a file that must not exist.
    std::map<std::string, std::optional<std::string>> filesAfter;
    // The seed fixes every draw, so the numbers in a row hold for its seed and its exact input.
    // One more command that draws an offer shifts all the offers after it.
    std::string seed = "1";
    // The locale changes the screen and not the files: under "C" the name Jānis is printed as
    // Janis, yet User.dat keeps its "ā" in the Baltic encoding.
    std::string locale = "C.UTF-8";
    // NAME=value settings of the environment, and the language folder of the sample catalogue.
    std::vector<std::string> settings = {};
    // This picks the crime names alone. The program takes its own language from the locale and the
    // settings, so an English row has to set both sides to match.
    std::string catalogue = "lv";
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Session.
// A failure then shows the row's name in place of a dump of its bytes.
void PrintTo(const Session& param, std::ostream* out) { *out << param.name; }

// The place just after the block, or nothing when the lines from `from` on do not hold it.
std::optional<Lines::const_iterator> Find(const Lines& output, Lines::const_iterator from, const Lines& block)
{
    // The block must match as consecutive whole lines. In the output a, b, c, d the block b, c
    // gives the place of d.
    const auto found = std::search(from, output.end(), block.begin(), block.end());
    // An empty block is found at once, also when `from` is already the end; without the second
    // condition that case would be taken for a miss.
    if (found == output.end() && !block.empty()) {
        return std::nullopt;
    }
    // The result may be the end of the output, which is still a valid place to start the next
    // search. The cast gives the signed type that iterator arithmetic uses.
    return found + static_cast<std::ptrdiff_t>(block.size());
}

std::string Shown(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

class SessionTest : public ::testing::TestWithParam<Session> { };

// Each row plays in a session of its own, so no file passes from one row to another. The fixtures
// have to be in place before the run, because the program reads the catalogue, the record and the
// last profile from the folder.
TEST_P(SessionTest, PrintsAndWritesWhatTheWindowsWould)
{
    const Session& session = GetParam();
    TextSession run;
    run.PutCatalogue(session.catalogue);
    for (const auto& [name, text] : session.filesBefore) {
        run.Put(name, text);
    }
    // A wrong exit status does not stop the test, so the output and the files are still compared
    // and help to explain it.
    EXPECT_EQ(run.Run(session.input, {"--seed", session.seed}, session.locale, session.settings), 0);

    auto from = run.Output().cbegin();
    for (const Lines& excerpt : session.excerpts) {
        const auto after = Find(run.Output(), from, excerpt);
        // This has to be an assertion that stops the test, since the next line dereferences the
        // result.
        ASSERT_TRUE(after) << "no block\n" << Shown(excerpt) << "in the output\n" << Shown(run.Output());
        // The search goes on behind the block just found, so the blocks must come in the row's
        // order and one printed line cannot serve two of them. The iterators stay valid because
        // the session is not run again in between.
        from = *after;
    }
    // Only the files a row names are checked. Nothing in place of a content compares equal to what
    // File gives for a missing file, so the same comparison also proves absence.
    for (const auto& [name, content] : session.filesAfter) {
        const auto expected = content ? std::optional(EncodeCp1257(*content)) : std::nullopt;
        EXPECT_EQ(run.File(name), expected) << name;
    }
}

// With seed 1 the game opens on the offer 23, 2, 4. An empty line commits the crime: the rating
// becomes 2, the loot 4, the day 2, and the offer 12, 1, 1 is drawn. An arrest pays nothing and
// waits for an answer. With seed 100 the fifth commit is caught on day 5, and paying takes 200
// from 325, leaving 125 on day 6 with the rating still 27. Refusing costs rating and three days
// instead: caught on day 2 with seed 1, the player goes on at day 5 with -5.
INSTANTIATE_TEST_SUITE_P(Scripts, SessionTest,
    ::testing::Values(
        Session {"SelectionRollsThenCostsADay", {}, "3\n",
            {{"", "Diena 2 no 150", "Reitings: 0", "Statuss: Atmarozs", "Navars: 0",
                "Piedāvājums: Risks(%): 51, Reitings: 5, Navars: 25", "Līderis: Rekordu nav!, Reitings: 0",
                "Izvēlies noziegumu!", "  1. Braukt tramvajā bez biļetes", "  2. Nozagt ābolus kaimiņa dārzā",
                "* 3. Apķēpāt sētu ar grafiti"}},
            {{"Top.dat", kNoRecord}}},
        Session {"CommitPaysTheOfferThenRolls", {}, "\n",
            {{"Diena 2 no 150", "Reitings: 2", "Statuss: Atmarozs", "Navars: 4",
                "Piedāvājums: Risks(%): 12, Reitings: 1, Navars: 1"}},
            {{"Top.dat", kNoRecord}}},
        Session {"CommandLetterICommitsToo", {}, "i\n", {{"Diena 2 no 150", "Reitings: 2"}},
            {{"Top.dat", kNoRecord}}},
        Session {"EnglishLetterCCommitsInLatvianToo", {}, "c\n", {{"Diena 2 no 150", "Reitings: 2"}},
            {{"Top.dat", kNoRecord}}},
        Session {"ArrestPaidCostsTheBribeAndADayThenRollsOnce", {}, "\n\n\n\n\nj\n",
            {{"Diena 5 no 150", "Reitings: 27", "Statuss: Sīkais zaglis", "Navars: 325",
                 "Piedāvājums: Risks(%): 98, Reitings: 18, Navars: 352"},
                {"Vecais, tevi pieķēra! Lai atmāzētos tev ir jāmaksā 200 naudiņas. Vai maksāsi?",
                    "j: Jā sapiķošu, f: Fu*k off", "", "Diena 6 no 150", "Reitings: 27",
                    "Statuss: Sīkais zaglis", "Navars: 125",
                    "Piedāvājums: Risks(%): 57, Reitings: 10, Navars: 114"}},
            {{"Top.dat", kNoRecord}}, "100"},
        Session {"ArrestRefusedCostsTheRatingAndThreeDaysThenRollsOnce", {}, "2\n\nf\n",
            {{"Vecais, tevi pieķēra! Lai atmāzētos tev ir jāmaksā 100 naudiņas. Vai maksāsi?", "f: Fu*k off",
                "", "Diena 5 no 150", "Reitings: -5", "Statuss: Atmarozs", "Navars: 0",
                "Piedāvājums: Risks(%): 42, Reitings: 4, Navars: 16"}},
            {{"Top.dat", kNoRecord}}},
        Session {"PayingIsRefusedWhenTheMoneyFallsShort", {}, "2\n\nj\nx\nf\n",
            {{"f: Fu*k off", "Kukulim nepietiek navara: atliek tikai f („Fu*k off“).",
                "Kukulim nepietiek navara: atliek tikai f („Fu*k off“).", "", "Diena 5 no 150"}},
            {{"Top.dat", kNoRecord}}},
        Session {"KillerAnsweredYesWipesTheRecordAndTheCloseBoxSavesIt", {{"Top.dat", kOldRecord}},
            "k\nj\n\n",
            {{"Līderis: Vecais, Reitings: 77"},
                {"Draudi līderim: Vai novākt esošo līderi?", "j/n?",
                    "Jauniņie, sarosās!: Bijušais līderis novākts...", "", "Diena 1 no 150"},
                {"Līderis: Rekordu nav!, Reitings: 0"}},
            {{"Top.dat", kNoRecord}}},
        Session {"KillerAnsweredNoKeepsTheRecord", {{"Top.dat", kOldRecord}}, "k\nx\nn\n",
            {{"Draudi līderim: Vai novākt esošo līderi?", "j/n?", "Atbildi j (jā) vai n (nē).", "j/n?"}},
            {{"Top.dat", kOldRecord}}},
        Session {"ExitAfterKillerLosesTheWipe", {{"Top.dat", kOldRecord}}, "k\nj\n\nz\n",
            {{"Līderis: Rekordu nav!, Reitings: 0"}}, {{"Top.dat", kOldRecord}}},
        Session {"ExitWritesNoFile", {}, "3\nz\n", {{"Diena 2 no 150"}},
            {{"Top.dat", std::nullopt}, {"User.dat", std::nullopt}}},
        Session {"EndOfInputWritesTheRecordsTwoLines", {{"top.dat", "Vecais\r\n77\r\ntrešā rinda\r\n"}}, "",
            {{"Līderis: Vecais, Reitings: 77"}}, {{"top.dat", kOldRecord}, {"Top.dat", std::nullopt}}},
        Session {"UnknownInputAndTheSelectedCrimeCostNothing", {}, "b\n1\nh\nDiena 2 no 150\n",
            {{"Nezināma komanda. Komandu saraksts: h", "Šis noziegums jau ir izvēlēts.", "Komandas:"},
                {"Nezināma komanda. Komandu saraksts: h"}},
            {{"Top.dat", kNoRecord}}},
        Session {"NewGameSavesTheRecordThenAsksTheProfileWithTheLastOneOffered",
            {{"Top.dat", kOldRecord}, {"user.dat", kProfile}}, "j\n\nxx\n30\nKaķis\n",
            {{"Kriminālā subjekta informācija", "Vārds [Jānis]:", "Vecums [25]:",
                 "Vecumu raksti tikai ar cipariem.", "Vecums [25]:", "Kļička [Žurka]:"},
                {"Vārds: Jānis, Vecums: 30, Kļička: Kaķis", "", "Diena 1 no 150"},
                {"Līderis: Vecais, Reitings: 77"}},
            {{"user.dat", "Jānis\r\n30\r\nKaķis\r\n"}, {"Top.dat", kOldRecord}}},
        Session {"ProfileWithoutAFileWantsEveryBoxFilled", {}, "j\n\nAnna\n\n7\nLapsa\n",
            {{"Vārds:", "Šis lauks jāaizpilda.", "Vārds:", "Vecums:", "Šis lauks jāaizpilda.",
                "Vecums:", "Kļička:"}},
            {{"User.dat", "Anna\r\n7\r\nLapsa\r\n"}}},
        Session {"ALongNameIsCutAndSaidSo", {}, "j\nJānis Bērziņš\n7\nĻaunākāslapsa\n",
            {{"Vārds:", "Saīsināts līdz 10 burtiem: Jānis Bērz",
                "Vecums:", "Kļička:", "Saīsināts līdz 10 burtiem: Ļaunākāsla"}},
            {{"User.dat", "Jānis Bērz\r\n7\r\nĻaunākāsla\r\n"}}},
        Session {"EndOfInputInTheProfileSavesNoProfileButTheRecord", {}, "j\nJānis\n",
            {{"Vārds:", "Vecums:"}}, {{"User.dat", std::nullopt}, {"Top.dat", kNoRecord}}},
        Session {"SeasonEndWithANewLeaderUnderTheNewNickname", {{"Top.dat", "Vecais\r\n0\r\n"}},
            "j\nJānis\n25\nŽurka\n\n" + Selections(149) + "\n\n\n\n",
            {{"Diena 150 no 150"},
                {"Sezona beigusies. Tavs reitings: 1; līdera rekords: 0.",
                    "Jauns līderis: Vecais... Tu esi labākais!", "Kriminālā subjekta informācija",
                    "Vārds [Jānis]:", "Vecums [25]:", "Kļička [Žurka]:"},
                {"Vārds: Jānis, Vecums: 25, Kļička: Žurka", "", "Diena 1 no 150", "Reitings: 0"},
                {"Līderis: Žurka, Reitings: 1"}},
            {{"Top.dat", "Žurka\r\n1\r\n"}, {"User.dat", kProfile}}},
        Session {"SeasonEndLostKeepsTheRecordAndSavesItBeforeTheProfile", {{"Top.dat", "Vecais\r\n999\r\n"}},
            "\n" + Selections(149) + "\n",
            {{"Diena 150 no 150"},
                {"", "Sezona beigusies. Tavs reitings: 2; līdera rekords: 999.",
                    "Lūzeris: Nekā... Ir labāki ļautiņi par tevi!", "Kriminālā subjekta informācija",
                    "Vārds:"}},
            {{"Top.dat", "Vecais\r\n999\r\n"}, {"User.dat", std::nullopt}}},
        // The arrest dialog closes after the season's end and arms the deferred roll, which still
        // draws on the hidden main window before the next game draws its first offers.
        Session {"SeasonEndInsideARefusalStillRollsOnceBeforeTheNextGame", {},
            Selections(147) + "\nf\n\nAnna\n7\nLapsa\n",
            {{"Vecais, tevi pieķēra! Lai atmāzētos tev ir jāmaksā 100 naudiņas. Vai maksāsi?", "f: Fu*k off",
                 "", "Sezona beigusies. Tavs reitings: -6; līdera rekords: 0.",
                 "Lūzeris: Nekā... Ir labāki ļautiņi par tevi!", "Kriminālā subjekta informācija"},
                {"Vārds: Anna, Vecums: 7, Kļička: Lapsa", "", "Diena 1 no 150", "Reitings: 0",
                    "Statuss: Atmarozs", "Navars: 0", "Piedāvājums: Risks(%): 71, Reitings: 7, Navars: 49"}},
            {{"Top.dat", kNoRecord}, {"User.dat", "Anna\r\n7\r\nLapsa\r\n"}}, "2"},
        // Only the line's start is read; the rest of it costs no memory and is skipped.
        Session {"AnOverlongLineIsCutAndSaidSoAndTheGameGoesOn", {},
            std::string(8 * 1024 * 1024, '3') + "\n3\n",
            {{"Rinda par garu: ņemti tikai pirmie 4096 baiti.", "Nezināma komanda. Komandu saraksts: h", "",
                "Diena 2 no 150"}},
            {{"Top.dat", kNoRecord}}},
        Session {"NewGameMidSeasonAnsweredNoKeepsTheSeason", {}, "3\nj\nx\nn\nr\n",
            {{"Sezona jau rit (2. diena). Pamest to un sākt jaunu spēli?", "j/n?",
                "Atbildi j (jā) vai n (nē).", "j/n?", "", "Diena 2 no 150"}},
            {{"Top.dat", kNoRecord}, {"User.dat", std::nullopt}}},
        Session {"NewGameMidSeasonAnsweredYesAsksTheProfile", {}, "3\nj\nj\nAnna\n7\nLapsa\n",
            {{"Sezona jau rit (2. diena). Pamest to un sākt jaunu spēli?", "j/n?",
                "Kriminālā subjekta informācija", "Vārds:"}},
            {{"Top.dat", kNoRecord}, {"User.dat", "Anna\r\n7\r\nLapsa\r\n"}}},
        Session {"HelpListsTheCommandsAndRReprintsTheBoard", {}, "help\nr\n",
            {{"Komandas:"}, {"", "Diena 1 no 150", "Reitings: 0"}}, {{"Top.dat", kNoRecord}}},
        Session {"AboutAndHelpCostNothing", {}, "p\n?\n",
            {{"Par programmu", "Tumsvaldis 1.0.0"},
                {"Sezonā ir 150 dienas. Katra nozieguma izvēle un katrs izdarīts noziegums maksā vienu "
                 "dienu."}},
            {{"Top.dat", kNoRecord}}},
        // Terminals send UTF-8 in the plain locale too.
        Session {"PlainLocaleReadsUtf8Input", {}, "j\nJānis\n7\nŽurka\n",
            {{"Vards:", "Vecums:", "Klicka:"}, {"Vards: Janis, Vecums: 7, Klicka: Zurka"}},
            {{"User.dat", "Jānis\r\n7\r\nŽurka\r\n"}}, "1", "C"},
        Session {"PlainLocaleRefusesOtherBytesWithAHint", {}, "j\nJ\xE2nis\nAnna\n7\nLapsa\n",
            {{"Vards:",
                "So rindu nevar izlasit: C lokalizacija spele saprot tikai UTF-8. Raksti velreiz vai iestati "
                "UTF-8 "
                "lokalizaciju, piemeram, LANG=lv_LV.UTF-8.",
                "Vards:", "Vecums:"}},
            {{"User.dat", "Anna\r\n7\r\nLapsa\r\n"}}, "1", "C"},
        Session {"PlainTerminalGetsTheNearestLettersAndTheFilesStayBaltic",
            {{"Top.dat", "Ļauna Žurka\r\n5\r\n"}}, "",
            {{"Lideris: Launa Zurka, Reitings: 5", "Izvelies noziegumu!"}},
            {{"Top.dat", "Ļauna Žurka\r\n5\r\n"}}, "1", "C"},
        // In English the record without a leader is still written in Latvian, as every file stays.
        Session {"EnglishSelectionRollsThenCostsADay", {}, "3\n",
            {{"Day 2 of 150", "Rating: 0", "Status: Street Punk", "Loot: 0",
                "Offer: Risk(%): 51, Rating: 5, Loot: 25", "Leader: Nobody yet!, Rating: 0", "Pick a crime!",
                "  1. Ride the tram without a ticket", "  2. Steal apples from next door's garden",
                "* 3. Spray graffiti on a fence"}},
            {{"Top.dat", kNoRecord}}, "1", "en_US.UTF-8", {}, "en"},
        Session {"EnglishForcedInTheUtf8Locale", {}, "\n", {{"Day 2 of 150", "Rating: 2"}},
            {{"Top.dat", kNoRecord}}, "1", "C.UTF-8", {"LANGUAGE=en"}, "en"},
        Session {"EnglishForcedInThePlainLocale", {}, "\n", {{"Day 2 of 150", "Rating: 2"}},
            {{"Top.dat", kNoRecord}}, "1", "C", {"LANGUAGE=en"}, "en"},
        Session {"LatvianForcedInAnEnglishLocale", {}, "\n", {{"Diena 2 no 150", "Reitings: 2"}},
            {{"Top.dat", kNoRecord}}, "1", "en_US.UTF-8", {"LANGUAGE=lv"}},
        Session {"LatvianForAnotherLanguage", {}, "\n", {{"Diena 2 no 150", "Reitings: 2"}},
            {{"Top.dat", kNoRecord}}, "1", "de_DE.UTF-8"},
        Session {"EnglishKillerWritesTheRecordWithoutALeaderInLatvian", {{"Top.dat", kOldRecord}}, "k\ny\n\n",
            {{"Leader: Vecais, Rating: 77"},
                {"Leader in danger: Take out the current leader?", "y/n?",
                    "The young guns are stirring!: The old leader has been taken out...", "", "Day 1 of 150"},
                {"Leader: Nobody yet!, Rating: 0"}},
            {{"Top.dat", kNoRecord}}, "1", "C.UTF-8", {"LANGUAGE=en"}, "en"},
        Session {"EnglishArrestPaidWithY", {}, "\n\n\n\n\ny\n",
            {{"Busted, pal! Wriggling out of this costs 200 bucks. Will you pay?",
                "y: Yes, pay up, f: Fu*k off", "", "Day 6 of 150", "Rating: 27", "Status: Petty Thief",
                "Loot: 125"}},
            {{"Top.dat", kNoRecord}}, "100", "C.UTF-8", {"LANGUAGE=en"}, "en"},
        Session {"EnglishNewGameMidSeasonWithEnglishLetters", {}, "3\nn\ny\nAnna\n7\nFox\n",
            {{"The season is under way (day 2). Drop it and start a new game?", "y/n?", "Rap sheet",
                "Name:"}},
            {{"Top.dat", kNoRecord}, {"User.dat", "Anna\r\n7\r\nFox\r\n"}}, "1", "C.UTF-8", {"LANGUAGE=en"},
            "en"},
        Session {"EnglishCommandListNamesTheEnglishLetters", {}, "h\nx\n",
            {{"Commands:", "1–7: picks a crime",
                "c or an empty line: commits the chosen crime (the “Commit the crime!” button)",
                "x: exits at once without saving the leader record (the “Exit” button)",
                "k: takes out the leader (the “Killer” button)",
                "n: starts a new game (the “New game” button); mid-season it asks first",
                "a: about the game (the “About...” button)", "?: the rules in short",
                "h or help: this list of commands", "r: shows the board again",
                "v or v N: history of seasons and how the newest season (or row N of the table) went",
                "q, quit or exit: ends the game as closing the window does, saving the leader record"}},
            {{"Top.dat", std::nullopt}}, "1", "C.UTF-8", {"LANGUAGE=en"}, "en"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Session, FirstTurnShowsTheDateTheProfileTheCardTheOfferTheLeaderAndTheCrimes)
{
    TextSession run;
    run.PutCatalogue();
    // The input is empty, so the program prints the opening board and then ends as if its window
    // were closed.
    ASSERT_EQ(run.Run("", {"--seed", "1"}), 0);
    // The second draw of seed 1, which the rules' own test of the seeded source expects, is the
    // risk of the first selection's offer.
    const Lines expected {
        "Šodien ir: " + TodaysDateLine(),
        "Vārds: <Vards>, Vecums: <Vecums>, Kļička: <Klicka>",
        "",
        "Diena 1 no 150",
        "Reitings: 0",
        "Statuss: Atmarozs",
        "Navars: 0",
        "Piedāvājums: Risks(%): 23, Reitings: 2, Navars: 4",
        "Līderis: Rekordu nav!, Reitings: 0",
        "Izvēlies noziegumu!",
        "* 1. Braukt tramvajā bez biļetes",
        "  2. Nozagt ābolus kaimiņa dārzā",
        "  3. Apķēpāt sētu ar grafiti",
        "  4. Apgāzt atkritumu konteineru",
        "  5. Atņemt pirmklasniekam pusdienu naudu",
        "  6. Izsist logu skolas sporta zālē",
        "  7. Pārdurt riepas kaimiņa mašīnai",
        "Komandu saraksts: h; beigt spēli: q",
    };
    // The whole output is compared here, not excerpts, so an added, missing or moved line fails
    // the test.
    EXPECT_EQ(run.Output(), expected);
    // The record is saved even though no turn was played. The exact list also shows that no
    // profile, history, lock or temporary file stays in the folder.
    EXPECT_EQ(run.FileNames(), (std::vector<std::string> {"Top.dat", "crime.dat"}));
}

// A script that keeps going whatever happens: commits, and refusals when caught.
std::string Season()
{
    std::string lines;
    // 200 pairs are enough for 150 days, as a commit or a refusal costs at least one. An "f" typed
    // when nobody was caught is no command and costs no day.
    for (int i = 0; i < 200; ++i) {
        lines += "\nf\n";
    }
    return lines;
}

TEST(Session, TheSameSeedPlaysTheSameSeasonAndAnotherSeedAnother)
{
    // Each call uses a session of its own, so a record left by one season cannot change the next.
    // The pair holds copies, which outlive the session. EXPECT is needed because the ASSERT macros
    // return without a value and do not compile in a function that returns one.
    const auto play = [](const std::string& seed) {
        TextSession run;
        run.PutCatalogue();
        EXPECT_EQ(run.Run(Season(), {"--seed", seed}), 0);
        return std::make_pair(run.Output(), run.File("Top.dat"));
    };
    const auto first = play("2026");
    // This compares the printed lines and the saved record together.
    EXPECT_EQ(play("2026"), first);
    // Only the output has to differ: two different seasons may well leave the same record, for
    // example when neither beats the leader.
    EXPECT_NE(play("2027").first, first.first);
    // The profile form appears once the season is over. Without this check two games that both
    // stopped early would count as the same season.
    EXPECT_NE(std::find(first.first.begin(), first.first.end(), "Kriminālā subjekta informācija"),
        first.first.end())
        << "the script did not reach the season's end";
}

struct QuitCase {
    const char* name;
    // It takes the game from the turn prompt to its end; the test adds a further line behind it.
    std::string input;
};

void PrintTo(const QuitCase& param, std::ostream* out) { *out << param.name; }

class QuitTest : public ::testing::TestWithParam<QuitCase> { };

// The words end the game as its close box does: the leader record is saved, and the line after them
// is not read, nor the words taken for a wrong answer.
TEST_P(QuitTest, EndsTheGameKeepingTheLeaderRecord)
{
    TextSession run;
    run.PutCatalogue();
    run.Put("Top.dat", kOldRecord);
    // The leader is removed first so that saving leaves a trace: the file starts with 77 and must
    // end with the empty record, while an exit without saving would keep the 77. The "x" at the
    // end must stay unread.
    EXPECT_EQ(run.Run("k\nj\n\n" + GetParam().input + "x\n", {"--seed", "1"}), 0);
    // These are the replies to a wrong word at the turn prompt and at the arrest question. Either
    // would mean that the quitting word, or the line after it, was taken for an ordinary answer.
    const auto answered = [](const std::string& line) {
        return line == "Nezināma komanda. Komandu saraksts: h"
            || line == "Kukulim nepietiek navara: atliek tikai f („Fu*k off“).";
    };
    EXPECT_TRUE(std::none_of(run.Output().begin(), run.Output().end(), answered)) << Shown(run.Output());
    EXPECT_EQ(run.File("Top.dat"), EncodeCp1257(kNoRecord));
}

// The words count in any case and with spaces around them. The last row first selects the second
// crime and commits it, so that its word answers the arrest question and not the turn prompt.
INSTANTIATE_TEST_SUITE_P(Words, QuitTest,
    ::testing::Values(QuitCase {"Q", "q\n"}, QuitCase {"Quit", " Quit \n"}, QuitCase {"Exit", "EXIT\n"},
        QuitCase {"AtTheArrestQuestion", "2\n\nquit\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every line fits the 40 columns, broken only at spaces: the words of the output are those of the
// unwrapped one, in order.
TEST(Session, LinesWrapAtWordsToTheColumnsSetting)
{
    // Splitting at white space drops line breaks and indents, so wrapped and plain output give the
    // same list unless a word was cut, lost or moved. A word broken in two would show up as two
    // entries.
    const auto words = [](const Lines& lines) {
        std::vector<std::string> all;
        for (const std::string& line : lines) {
            std::istringstream stream(line);
            for (std::string word; stream >> word;) {
                all.push_back(word);
            }
        }
        return all;
    };
    // The command list and the rules hold the long lines that need wrapping.
    const std::string input = "h\n?\n";
    TextSession unwrapped;
    unwrapped.PutCatalogue();
    ASSERT_EQ(unwrapped.Run(input, {"--seed", "1"}), 0);
    TextSession wrapped;
    wrapped.PutCatalogue();
    ASSERT_EQ(wrapped.Run(input, {"--seed", "1"}, "C.UTF-8", {"COLUMNS=40"}), 0);

    // Wrapping must really have happened; otherwise the comparison of the words would hold
    // trivially.
    EXPECT_GT(wrapped.Output().size(), unwrapped.Output().size());
    for (const std::string& line : wrapped.Output()) {
        // The width is counted in characters, not bytes: "Kļička" is 8 bytes in UTF-8 but takes 6
        // columns.
        EXPECT_LE(DecodeUtf8(line).size(), 40U) << line;
    }
    EXPECT_EQ(words(wrapped.Output()), words(unwrapped.Output()));
}

TEST(Session, AFolderWhereAGameIsRunningIsLeftToIt)
{
    TextSession run;
    run.PutCatalogue();
    // The test itself plays the running game by holding its lock, which is released when the
    // object goes out of scope after the last check.
    const platform::FolderLock runningGame(run.Folder().string());
    ASSERT_EQ(runningGame.Result(), platform::FolderLock::Outcome::Taken);
    // The command would cost a day if a game started. Status 1 stands for a folder in use, unlike
    // the 2 that a wrong command line gives.
    EXPECT_EQ(run.Run("3\n", {}), 1);
    EXPECT_TRUE(run.Output().empty());
    EXPECT_EQ(run.Errors(), (Lines {"Tumsvaldis jau darbojas šajā mapē!"}));
    // The refused game must not write a record, since that would interfere with the game that owns
    // the folder.
    EXPECT_EQ(run.FileNames(), (std::vector<std::string> {"crime.dat"}));
}

// The player removes the leader, and a folder in the record's place keeps the change from being saved.
TEST(Session, ARecordThatCannotBeSavedIsToldAndTheGameEndsAsAlways)
{
    TextSession run;
    run.PutCatalogue();
    // A file cannot take the place of a folder, so the save fails for any user, the superuser
    // included.
    std::filesystem::create_directory(run.Folder() / "Top.dat");

    // Removing the leader gives the game a change to save. The failed save does not alter the exit
    // status.
    EXPECT_EQ(run.Run("k\nj\n\n", {"--seed", "1"}), 0);

    // The same sentence must come twice: in the output behind the game's own heading, and on the
    // error stream behind the program's name.
    const std::string told = "Rekordu neizdevās saglabāt: faila vietā ir mape.";
    EXPECT_NE(std::find(run.Output().begin(), run.Output().end(), "Saglabāšana neizdevās: " + told),
        run.Output().end());
    EXPECT_EQ(run.Errors(), (Lines {"tumsvaldis: " + told}));
    EXPECT_TRUE(std::filesystem::is_directory(run.Folder() / "Top.dat"));
}

// In a folder anyone may write, another user's Top.dat has the record's name: the player's change
// is not saved over it, and the player is told why.
TEST(Session, AnotherUsersRecordInTheWayIsToldAndKept)
{
    // Only a privileged user may give a file away with chown, so elsewhere the situation cannot be
    // set up.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "making a file of another user needs the superuser";
    }
    TextSession run;
    run.PutCatalogue();
    // With all permissions and no sticky bit the system would let the file be replaced, and the
    // test runs as the superuser anyway. What keeps the file is therefore the program's own look
    // at its owner.
    std::filesystem::permissions(run.Folder(), std::filesystem::perms::all);
    run.Put("Top.dat", "Svešais\r\n999\r\n");
    constexpr uid_t kStranger = 65534;
    // The file has to exist before its owner can change, and the change has to precede the run.
    ASSERT_EQ(::chown((run.Folder() / "Top.dat").c_str(), kStranger, kStranger), 0);

    EXPECT_EQ(run.Run("k\nj\n\n", {"--seed", "1"}), 0);

    const std::string told = "Rekordu neizdevās saglabāt: faila vietā ir cita lietotāja fails.";
    EXPECT_NE(std::find(run.Output().begin(), run.Output().end(), "Saglabāšana neizdevās: " + told),
        run.Output().end());
    EXPECT_EQ(run.Errors(), (Lines {"tumsvaldis: " + told}));
    // The stranger's record is unchanged although the player removed the leader in the game.
    EXPECT_EQ(run.File("Top.dat"), EncodeCp1257("Svešais\r\n999\r\n"));
}

struct LockedOut {
    const char* name;
    // Permissions given to the session's folder once the fixtures are in it.
    std::filesystem::perms folder;
    bool gameRunning;
    // The player's private folder, where the lock goes, cannot be made: a file has its name.
    bool noPrivateFolder;
    // The one line expected on the error stream; anything more or less fails the row.
    std::string told;
};

void PrintTo(const LockedOut& param, std::ostream* out) { *out << param.name; }

class LockedOutTest : public ::testing::TestWithParam<LockedOut> { };

// A runtime folder of the player's own in which a file takes the private folder's name.
std::string RuntimeFolderWithoutRoom()
{
    std::string folder = (std::filesystem::temp_directory_path() / "tumsvaldis-runtime-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so it needs the string's own writable
    // buffer, and the template must end in them.
    if (::mkdtemp(folder.data()) == nullptr) {
        return {};
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the program looks for its folder.
    std::ofstream(std::filesystem::path(folder) / "tumsvaldis") << "not a folder";
    return folder;
}

// A folder that its player may enter but not read is kept to one game too, and where that cannot
// be made sure of no game plays at all.
TEST_P(LockedOutTest, TheGameTellsWhyAndDoesNotStart)
{
    const LockedOut& param = GetParam();
    const ReachableProgram program(TUMSVALDIS_TEXT_PROGRAM);
    TextSession run;
    run.UseProgram(program.Path());
    // The catalogue goes in before the permissions are cut, as without the right to write no file
    // could be added afterwards.
    run.PutCatalogue();
    std::filesystem::permissions(run.Folder(), param.folder);
    // Permission bits do not hold the superuser back, so the check is handed over to be made as an
    // unprivileged user. It reports through one bool, which the expectation here judges.
    EXPECT_TRUE(HoldsForAnUnprivilegedUser(run.Folder().c_str(), [&run, &param] {
        // Taken inside the check, the lock belongs to the same user who then starts the program,
        // and it is held until the check returns. A null pointer means that no other game runs.
        const auto runningGame
            = param.gameRunning ? std::make_unique<platform::FolderLock>(run.Folder().string()) : nullptr;
        const std::string runtime = param.noPrivateFolder ? RuntimeFolderWithoutRoom() : "";
        // XDG_RUNTIME_DIR names the user's runtime folder, so pointing it at the prepared one
        // makes the program meet the file that has its private folder's name.
        const std::vector<std::string> settings = param.noPrivateFolder
            ? std::vector<std::string> {"XDG_RUNTIME_DIR=" + runtime}
            : std::vector<std::string> {};
        // The result is kept and not returned at once, so that the runtime folder is removed
        // whether the check held or not.
        const bool told = run.Run("3\n", {}, "C.UTF-8", settings) == 1 && run.Output().empty()
            && run.Errors() == Lines {param.told};
        if (!runtime.empty()) {
            std::filesystem::remove_all(runtime);
        }
        return told;
    }));
    // The owner gets full access back, because listing and emptying the folder needs the read and
    // write bits that the rows took away.
    std::filesystem::permissions(
        run.Folder(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
}

// Mode 0311 lets the owner write and enter but not list the folder, and 0111 only enter it; in
// both the running game must still be noticed. The third row has full access and no other game,
// yet the program must refuse, because it has nowhere to put the lock that would keep a second
// game out.
INSTANTIATE_TEST_SUITE_P(Folders, LockedOutTest,
    ::testing::Values(LockedOut {"EnteredAndWrittenOnly", static_cast<std::filesystem::perms>(0311), true,
                          false, "Tumsvaldis jau darbojas šajā mapē!"},
        LockedOut {"EnteredOnly", static_cast<std::filesystem::perms>(0111), true, false,
            "Tumsvaldis jau darbojas šajā mapē!"},
        LockedOut {"WithoutAPrivateFolder", std::filesystem::perms::owner_all, false, true,
            "Tumsvaldis nevar sākties šajā mapē: nav iespējams nodrošināt, ka tajā darbojas tikai viena "
            "spēle."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Session, AWrongCommandLineIsRefusedBeforeAnythingIsPlayed)
{
    TextSession run;
    run.PutCatalogue();
    // The seed must be a number. With valid options the same empty input would end normally and
    // leave a Top.dat, so its absence shows that the program stopped before the game began.
    EXPECT_EQ(run.Run("", {"--seed", "x"}), 2);
    EXPECT_TRUE(run.Output().empty());
    EXPECT_EQ(run.File("Top.dat"), std::nullopt);
}

} // namespace
} // namespace tumsvaldis::testing
