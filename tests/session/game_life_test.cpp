// SPDX-License-Identifier: GPL-3.0-or-later
// A game's life in a session: loaded with its main view at the program's start or by "&Gatavs",
// ended by the close box or "&Jauna spēle", and the program ended when nothing is open.
#include "encodings/cp1257.h"
#include "session_fixture.h"

#include <algorithm>
#include <iterator>

namespace tumsvaldis::testing {
namespace {

// Brings a session to a position with StartWith or GoTo, makes the calls that the player's clicks
// or a timer would make, and compares the shared log with the entries expected. The order in the
// log matters as much as the entries: a game's record is written before its main view is unloaded,
// and the program's end comes last. Random numbers are queued before the call that draws them. The
// fake files, Game() and Awaits() then show what was saved, whether a game is still loaded and
// what waits for the player.
const std::string kNoRecord = "Rekordu nav!\r\n0\r\n";

TEST_F(SessionTest, TheStartBuildsTheMainViewThenStartsTheGameThenShowsIt)
{
    // Starting a game draws two numbers, so two are queued before each start.
    random.Queue({40, 57});

    session.Start();

    EXPECT_EQ(log, (Log {"load main", "draw 40", "draw 57", "show main"}));
    ASSERT_NE(session.Game(), nullptr);
    EXPECT_EQ(session.Game()->State().Diena.Get(), 1);
    EXPECT_EQ(session.Awaits(), Awaiting::MainView);
}

TEST_F(SessionTest, TheCloseBoxSavesTheRecordUnloadsTheGameAndEndsTheProgram)
{
    // StartWith has to leave the log empty, as the lists compared after it hold no entry of the
    // start itself.
    StartWith(40, 57);

    session.CloseMainView();

    EXPECT_EQ(log, (Log {"write Top.dat", "unload main", "end program"}));
    // The log gives the name as it was written, "Top.dat", while the map of files is read under
    // the lower-case name. No record file was there before, so the text for no record is what gets
    // saved.
    EXPECT_EQ(files.files.at("top.dat"), kNoRecord);
    EXPECT_EQ(session.Game(), nullptr);
    EXPECT_EQ(session.Awaits(), Awaiting::Nothing);
    // The session gives up the game through the pointer it hands to UnloadMainView, so the
    // finished state is read from the front end once Game() is null.
    ASSERT_EQ(frontEnd.finishedGames.size(), 1U);
    EXPECT_EQ(frontEnd.finishedGames.front()->State().Diena.Get(), 1);
}

TEST_F(SessionTest, AGameWhoseRecordCannotBeSavedEndsAllTheSameAndSaysWhy)
{
    StartWith(40, 57);
    files.writesFail = SaveResult::DiskFull;

    session.CloseMainView();

    // A failed write leaves no "write" entry. The message comes after the unloading and before the
    // program's end, so the failure holds up neither.
    EXPECT_EQ(log,
        (Log {"unload main", "tell Saglabāšana neizdevās: Rekordu neizdevās saglabāt: diskā nav vietas.",
            "end program"}));
    EXPECT_EQ(session.Game(), nullptr);
}

// The player hears of a file that cannot be saved once, not at every game's end.
TEST_F(SessionTest, EachFileThatCannotBeSavedIsToldOnce)
{
    files.files["user.dat"] = "Anna\r\n30\r\nVilks\r\n";
    GoTo(Position::NewGameProfile);
    // Writes fail only from here on, so anything GoTo saves on its way raises no message.
    files.writesFail = SaveResult::ReadOnlyFile;
    random.Queue({40, 57});
    // The profile fails at this start and again at the second one, and the record fails once, at
    // NewGame between them. Three failures thus give two messages, one for each file.
    session.StartNextGame({"Jānis", "25", "Žibens"});
    random.Queue({40, 57});
    session.NewGame();
    random.Queue({40, 57});
    session.StartNextGame({"Jānis", "25", "Žibens"});

    Log told;
    std::copy_if(log.begin(), log.end(), std::back_inserter(told),
        [](const std::string& entry) { return entry.starts_with("tell"); });
    EXPECT_EQ(told,
        (Log {"tell Saglabāšana neizdevās: Profilu neizdevās saglabāt: fails ir aizsargāts pret rakstīšanu.",
            "tell Saglabāšana neizdevās: Rekordu neizdevās saglabāt: fails ir aizsargāts pret rakstīšanu."}));
}

TEST_F(SessionTest, TheAboutBoxKeepsTheProgramRunningAfterTheGameHasEnded)
{
    StartWith(40, 57);
    session.AboutBoxOpened();

    session.CloseMainView();
    // The open box still counts as something open, so the program's end is put off until
    // AboutBoxClosed. The log is not cleared in between, which is why the next list repeats these
    // entries.
    EXPECT_EQ(log, (Log {"write Top.dat", "unload main"}));

    session.AboutBoxClosed();
    EXPECT_EQ(log, (Log {"write Top.dat", "unload main", "end program"}));
}

TEST_F(SessionTest, ClosingTheAboutBoxLeavesTheGameRunning)
{
    StartWith(40, 57);
    session.AboutBoxOpened();

    session.AboutBoxClosed();

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(session.Awaits(), Awaiting::MainView);
}

TEST_F(SessionTest, ExitEndsAtOnceUnloadingNothing)
{
    StartWith(40, 57);

    // Unlike CloseMainView, this writes no record for a game in play and leaves it loaded. A game
    // whose season has ended is saved first, as the season's end tests show.
    session.Exit();

    EXPECT_EQ(log, Log {"end program"});
    EXPECT_EQ(files.files.count("top.dat"), 0U);
    EXPECT_NE(session.Game(), nullptr);
}

TEST_F(SessionTest, NewGameOpensTheFormWithTheLastProfileThenEndsTheGameAtOnce)
{
    // The files hold Windows-1257 while the session's texts are UTF-8, so a profile with Latvian
    // letters has to be encoded here. The profile "Anna" in other tests is plain ASCII, the same
    // in both.
    files.files["user.dat"] = EncodeCp1257("Jānis\r\n25\r\nŽurka\r\n");
    StartWith(40, 57);

    session.NewGame();

    // The form's timer is scheduled here too, although the game is ended at once; the timer then
    // has to find nothing to do.
    EXPECT_EQ(log, (Log {"schedule end", "open profile: Jānis|25|Žurka", "write Top.dat", "unload main"}));
    EXPECT_EQ(files.files.at("top.dat"), kNoRecord);
    EXPECT_EQ(session.Game(), nullptr);
    EXPECT_EQ(session.Awaits(), Awaiting::ProfileForm);
}

TEST_F(SessionTest, TheFormsTimerFindsNoGameToEndAfterANewGame)
{
    GoTo(Position::NewGameProfile);

    session.TimerDue(SessionTimer::PreviousGameEnd);

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(session.Awaits(), Awaiting::ProfileForm);
}

TEST_F(SessionTest, GatavsStartsTheNextGameWithTheProfileThenSavesItAndClosesTheForm)
{
    files.files["user.dat"] = "Anna\r\n30\r\nVilks\r\n";
    GoTo(Position::NewGameProfile);
    random.Queue({40, 57});

    session.StartNextGame({"Jānis", "25", "Žibens"});

    // The profile is written once the new game is on screen, and the form closes last.
    EXPECT_EQ(log, (Log {"load main", "draw 40", "draw 57", "show main", "write User.dat", "close profile"}));
    const CareerState& game = session.Game()->State();
    EXPECT_EQ(game.Vards.Get(), "Jānis");
    EXPECT_EQ(game.Vecums.Get(), "25");
    EXPECT_EQ(game.Klicka.Get(), "Žibens");
    EXPECT_EQ(game.Diena.Get(), 1);
    EXPECT_EQ(files.files.at("user.dat"), EncodeCp1257("Jānis\r\n25\r\nŽibens\r\n"));
    EXPECT_EQ(session.Awaits(), Awaiting::MainView);
}

TEST_F(SessionTest, TheFormsTimerLeavesTheGameThatGatavsStarted)
{
    GoTo(Position::NewGameProfile);
    random.Queue({40, 57});
    session.StartNextGame({"Jānis", "25", "Žibens"});
    // Drops the entries of the start, so that whatever is left in the log comes from the timer.
    log.clear();

    session.TimerDue(SessionTimer::PreviousGameEnd);

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(session.Awaits(), Awaiting::MainView);
}

TEST_F(SessionTest, AProfileThatCannotBeSavedStillStartsTheGame)
{
    files.files["user.dat"] = "Anna\r\n30\r\nVilks\r\n";
    GoTo(Position::NewGameProfile);
    files.writesFail = SaveResult::DiskFull;
    random.Queue({40, 57});

    session.StartNextGame({"Jānis", "25", "Žibens"});

    // With the failed write the form closes first and the message follows, over a game that is
    // already shown.
    EXPECT_EQ(log,
        (Log {"load main", "draw 40", "draw 57", "show main", "close profile",
            "tell Saglabāšana neizdevās: Profilu neizdevās saglabāt: diskā nav vietas."}));
    EXPECT_EQ(session.Game()->State().Vards.Get(), "Jānis");
    EXPECT_EQ(files.files.at("user.dat"), "Anna\r\n30\r\nVilks\r\n");
}

TEST_F(SessionTest, SelectingAndCommittingPlayTheGame)
{
    StartWith(40, 30);
    random.Queue({25, 100, 70});

    // Selecting and committing use up the three queued numbers, and nothing but those draws is
    // logged: an ordinary crime asks nothing of the front end.
    session.SelectCrime(3);
    session.CommitCrime();

    EXPECT_EQ(log, (Log {"draw 25", "draw 100", "draw 70"}));
    EXPECT_EQ(State().Selected.Get(), 3);
    EXPECT_EQ(State().Diena.Get(), 3);
    EXPECT_EQ(State().Reitings.Get(), 2);
    EXPECT_EQ(State().Risk.Get(), 70);
}

TEST_F(SessionTest, KillerAsksThenWipesTheRecordOnScreenOnly)
{
    files.files["top.dat"] = "Vecais\r\n5\r\n";
    StartWith(40, 57);

    session.RemoveLeader();

    EXPECT_EQ(log,
        (Log {"ask Draudi līderim: Vai novākt esošo līderi?",
            "tell Jauniņie, sarosās!: Bijušais līderis novākts..."}));
    EXPECT_EQ(State().Boss.Get(), "Rekordu nav!");
    // The log holds no write, so the wiped record is in the game's state only and the file keeps
    // the old leader.
    EXPECT_EQ(files.files.at("top.dat"), "Vecais\r\n5\r\n");
}

TEST_F(SessionTest, KillerAnsweredNoChangesNothing)
{
    files.files["top.dat"] = "Vecais\r\n5\r\n";
    StartWith(40, 57);
    // The question is logged all the same; this only sets what Ask returns.
    frontEnd.answer = false;

    session.RemoveLeader();

    EXPECT_EQ(log, Log {"ask Draudi līderim: Vai novākt esošo līderi?"});
    EXPECT_EQ(State().Boss.Get(), "Vecais");
}

} // namespace
} // namespace tumsvaldis::testing
