// SPDX-License-Identifier: GPL-3.0-or-later
// The history of seasons as the session keeps it: a finished season added once, with what it went
// through; a season left unfinished not at all; the other files as they were.
#include "game/career_rules.h"
#include "game/seeded_random.h"
#include "history/history_file.h"
#include "session_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

namespace tumsvaldis::testing {
namespace {

// Plays seasons through a Session over an in-memory store and checks the history that
// ReadSeasonHistory then finds there. SeededSeason plays a long game on fixed-seed draws and keeps
// its own tally in Seen, so the saved record has something independent to be compared with. The
// SessionTest cases jump to the last day instead and queue the two draws the final crime takes.
// The history is written when the season ends, before the profile form is answered, so tests can
// read it while the finished game is still loaded.
std::string SampleCatalogue()
{
    std::ifstream file(TUMSVALDIS_DATA_DIR "/lv/crime.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What the test itself saw of a season while playing it.
struct Seen {
    int crimes = 0;
    int arrests = 0;
    int bribesPaid = 0;
    int bribesRefused = 0;
    int highestRank = 0;
    std::vector<DayMark> timeline;
};

// A session on seeded draws, played to the season's end by a player who commits crimes, picks
// another crime every fifth turn and pays a bribe when able, every other time.
class SeededSeason : public ::testing::Test {
protected:
    SeededSeason()
    {
        files.files["crime.dat"] = SampleCatalogue();
        files.log = &log;
    }

    // Needs a loaded game. PlayTheSeason leaves the finished one loaded, as it stops before
    // handing over the timer that ends it.
    const CareerState& State() const { return session.Game()->State(); }

    // After a turn that moved the day on, each day it ended ends as the game stands now.
    void MarkDays(int dayBefore, int arrestsThatDay)
    {
        // One turn can pass several days. From day 149 to 152 this marks 149 and 150 and leaves
        // out 151, which is past the season; the arrest counts on the first day alone. A day that
        // has not moved adds nothing.
        for (int day = dayBefore; day < State().Diena.Get() && day <= kSeasonDays; ++day) {
            seen.timeline.push_back({State().Reitings.Get(), State().Navars.Get(), State().Level.Get(),
                day == dayBefore ? arrestsThatDay : 0});
        }
        // Taken after each turn, since a later loss of rating can lower the rank again.
        seen.highestRank = std::max(seen.highestRank, State().Level.Get());
    }

    void AnswerTheArrest(int turn)
    {
        ++seen.arrests;
        // Read after the crime and before the answer, so the days marked are those the answer
        // takes. The crime marks none on this path: the timeline is complete only if the arrest
        // itself leaves the day alone.
        const int day = State().Diena.Get();
        if (session.Game()->CanPayBribe() && turn % 2 == 0) {
            ++seen.bribesPaid;
            session.PayBribe();
        } else {
            ++seen.bribesRefused;
            session.RefuseBribe();
        }
        MarkDays(day, 1);
        // The answer only arms this roll; the test has to hand over the timer itself before the
        // next turn.
        session.TimerDue(SessionTimer::DeferredRoll);
    }

    void PlayTurn(int turn)
    {
        const int day = State().Diena.Get();
        if (turn % 5 == 4) {
            // Turns 4, 9, 14 and so on come here. Picking 1 when 0 is selected, and 0 otherwise,
            // makes the choice differ from the current one.
            session.SelectCrime(State().Selected.Get() == 0 ? 1 : 0);
            MarkDays(day, 0);
            return;
        }
        ++seen.crimes;
        session.CommitCrime();
        if (session.Awaits() == Awaiting::ArrestQuestion) {
            AnswerTheArrest(turn);
        } else {
            MarkDays(day, 0);
        }
    }

    void PlayTheSeason()
    {
        session.Start();
        // The starting rank counts too, and MarkDays does not look at it until a turn has been
        // played.
        seen.highestRank = State().Level.Get();
        for (int turn = 0; session.Awaits() != Awaiting::ProfileForm; ++turn) {
            PlayTurn(turn);
        }
    }

    Log log;
    SeededRandom random {20261216};
    MemoryStore files;
    FakeFrontEnd frontEnd {log};
    Session session {random, files, frontEnd};
    Seen seen;
};

TEST_F(SeededSeason, IsKeptWithWhatItWentThrough)
{
    PlayTheSeason();

    const std::vector<SeasonRecord> history = ReadSeasonHistory(files);
    ASSERT_EQ(history.size(), 1U);
    const SeasonRecord& season = history.front();
    EXPECT_EQ(season.endedAt, FakeFrontEnd::kNow);
    // No profile is entered during this season, so the record carries the nickname the game starts
    // with.
    EXPECT_EQ(season.nickname, "<Klicka>");
    EXPECT_EQ(season.rating, State().Reitings.Get());
    EXPECT_EQ(season.money, State().Navars.Get());
    EXPECT_EQ(season.finalRank, State().Level.Get());
    EXPECT_EQ(season.finalRankTitle, State().Statuss.Get());
    EXPECT_EQ(season.highestRank, seen.highestRank);
    EXPECT_EQ(season.crimes, seen.crimes);
    EXPECT_EQ(season.arrests, seen.arrests);
    EXPECT_EQ(season.bribesPaid, seen.bribesPaid);
    EXPECT_EQ(season.bribesRefused, seen.bribesRefused);
    EXPECT_EQ(season.newLeader, State().Boss.Get() == "<Klicka>");
    // Exactly one mark a day, even if the last turn runs past the season's end.
    EXPECT_EQ(season.timeline.size(), static_cast<std::size_t>(kSeasonDays));
    EXPECT_EQ(season.timeline, seen.timeline);
    // The seed plays a season with both answers to an arrest.
    EXPECT_GT(seen.bribesPaid, 0);
    EXPECT_GT(seen.bribesRefused, 0);
}

TEST_F(SeededSeason, IsKeptOnceThoughTheTurnGoesOnAndTheGameEnds)
{
    PlayTheSeason();
    session.TimerDue(SessionTimer::PreviousGameEnd);
    session.StartNextGame({"Jānis", "25", "Žibens"});

    EXPECT_EQ(ReadSeasonHistory(files).size(), 1U);
    // Counts writes as well as records: writing the same single record twice would pass the size
    // check above.
    EXPECT_EQ(std::count(log.begin(), log.end(), "write Vesture.csv"), 1);
}

TEST_F(SessionTest, ASeasonThatBeatsNoRecordIsKeptAsSuch)
{
    files.files["top.dat"] = "Vecais\r\n77\r\n";
    StartWith(40, 57);
    State().Diena.Set(150);
    // 100 against the standing risk of 57 is no arrest; 77 is the roll for the next offer.
    random.Queue({100, 77});
    session.CommitCrime();

    const std::vector<SeasonRecord> history = ReadSeasonHistory(files);
    ASSERT_EQ(history.size(), 1U);
    EXPECT_FALSE(history.front().newLeader);
    EXPECT_EQ(history.front().rating, 5);
}

TEST_F(SessionTest, TheOtherFilesAreWrittenAsBeforeBesideTheHistory)
{
    // A profile saved earlier. It does not sign the season, which is still won as "<Klicka>", and
    // the new profile replaces it whole.
    files.files["user.dat"] = "Anna\r\n30\r\nVilks\r\n";
    WinTheSeason();
    random.Queue({40, 57});
    session.StartNextGame({"Jānis", "25", "Žibens"});

    // WinTheSeason clears the log, so the history's own write is not listed. No timer was handed
    // over before, so starting the next game first saves and unloads the finished one.
    EXPECT_EQ(log,
        (Log {"write Top.dat", "unload main", "load main", "draw 40", "draw 57", "show main",
            "write User.dat", "close profile"}));
    EXPECT_EQ(files.files.at("top.dat"), kWinnersRecord);
    // The file holds Windows-1257, one byte a letter: ā is E2 and Ž is DE.
    EXPECT_EQ(files.files.at("user.dat"), "J\xE2nis\r\n25\r\n\xDEibens\r\n");
    EXPECT_EQ(ReadSeasonHistory(files).size(), 1U);
}

enum class Leaving { NewGame, CloseBox, Exit, EndOfInput };

struct UnfinishedCase {
    const char* name;
    Leaving way;
};

void PrintTo(const UnfinishedCase& param, std::ostream* out) { *out << param.name; }

// SessionTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class UnfinishedSeason : public SessionTest, public ::testing::WithParamInterface<UnfinishedCase> { };

// On the season's last day, whichever way the player leaves it.
TEST_P(UnfinishedSeason, IsNotKept)
{
    StartWith(40, 57);
    State().Diena.Set(kSeasonDays);
    switch (GetParam().way) {
    case Leaving::NewGame:
        session.NewGame();
        break;
    case Leaving::CloseBox:
        session.CloseMainView();
        break;
    case Leaving::Exit:
        session.Exit();
        break;
    case Leaving::EndOfInput:
        session.EndOfInput();
        break;
    }

    // The store is looked up in lower case, while the log keeps the name as it was written.
    EXPECT_FALSE(files.files.contains("vesture.csv"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "write Vesture.csv"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, UnfinishedSeason,
    ::testing::Values(UnfinishedCase {"NewGame", Leaving::NewGame},
        UnfinishedCase {"CloseBox", Leaving::CloseBox}, UnfinishedCase {"Exit", Leaving::Exit},
        UnfinishedCase {"EndOfInput", Leaving::EndOfInput}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, AHistoryThatCannotBeSavedIsToldOnce)
{
    StartWith(40, 57);
    files.writesFail = SaveResult::DiskFull;
    State().Diena.Set(150);
    random.Queue({100, 77});
    session.CommitCrime();
    session.TimerDue(SessionTimer::PreviousGameEnd);
    random.Queue({40, 57});
    session.StartNextGame({"Jānis", "25", "Žibens"});
    // The store still fails, so this second season cannot be saved either, and that must pass
    // without another message.
    State().Diena.Set(150);
    random.Queue({100, 77});
    session.CommitCrime();

    // Outcomes and other entries share the log, so only messages about the season history are kept
    // for the count.
    Log told;
    std::copy_if(log.begin(), log.end(), std::back_inserter(told),
        [](const std::string& entry) { return entry.starts_with("tell Saglabāšana neizdevās: Sezonu"); });
    EXPECT_EQ(told, Log {"tell Saglabāšana neizdevās: Sezonu vēsturi neizdevās saglabāt: diskā nav vietas."});
}

// A game killed while the outcome waits for its answer has the season in the history already; a
// failed save is told first, while the finished game is still on screen.
TEST_F(SessionTest, TheSeasonIsSavedAndAFailureToldBeforeItsOutcome)
{
    StartWith(40, 57);
    files.writesFail = SaveResult::DiskFull;
    State().Diena.Set(150);
    random.Queue({100, 77});
    session.CommitCrime();

    // A failed write leaves no write entry. The second draw comes after the outcome and the opened
    // form, so the turn runs on past the season's end.
    EXPECT_EQ(log,
        (Log {"draw 100", "tell Saglabāšana neizdevās: Sezonu vēsturi neizdevās saglabāt: diskā nav vietas.",
            "tell Jauns līderis: Vecais... Tu esi labākais!", "schedule end", "open profile: ", "hide main",
            "draw 77"}));
}

struct LeaderCase {
    const char* name;
    const char* recordPoints;
    bool removedMidSeason;
    // The season ends at this plus 5 and has to be above the record, not level with it: 0 + 5
    // beats 3 but not 5.
    int ratingBeforeTheLastCrime;
    bool newLeader;
};

void PrintTo(const LeaderCase& param, std::ostream* out) { *out << param.name; }

class SeasonLeader : public SessionTest, public ::testing::WithParamInterface<LeaderCase> { };

// The season's last crime pays 5 points, against the record or, once "&Killer" removed it, none.
TEST_P(SeasonLeader, IsMarkedOnlyWhenTheSeasonBeatsTheRecordItEndedAgainst)
{
    const LeaderCase& leader = GetParam();
    files.files["top.dat"] = std::string("Vecais\r\n") + leader.recordPoints + "\r\n";
    StartWith(40, 57);
    if (leader.removedMidSeason) {
        // The rating is then measured against 0 instead of 77: 0 + 5 beats it, while -10 + 5 = -5
        // does not.
        session.RemoveLeader();
    }
    State().Reitings.Set(leader.ratingBeforeTheLastCrime);
    State().Diena.Set(150);
    random.Queue({100, 77});
    session.CommitCrime();

    const std::vector<SeasonRecord> history = ReadSeasonHistory(files);
    ASSERT_EQ(history.size(), 1U);
    EXPECT_EQ(history.front().newLeader, leader.newLeader);
    EXPECT_EQ(State().Boss.Get() == "<Klicka>", leader.newLeader);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeasonLeader,
    ::testing::Values(LeaderCase {"RecordBeaten", "3", false, 0, true},
        LeaderCase {"RecordEqualled", "5", false, 0, false},
        LeaderCase {"RemovedRecordBeaten", "77", true, 0, true},
        LeaderCase {"RemovedRecordNotBeatenByANegativeRating", "77", true, -10, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis::testing
