/*
 * Checks that a folder admits one running game at a time, first with the bare lock and then with
 * the object that joins lock and knock. A second start that finds the folder held hands over by
 * knocking: an answer ends the matter quietly, while silence leads to a message for the player.
 * Most tests share one temporary folder, so locks and doors must be gone when a test function
 * returns, or the next one finds the folder taken. The last tests cover which windows come
 * forward.
 */
#include "ui/bring_to_front.h"
#include "ui/folder_lock.h"
#include "ui/front_door.h"
#include "ui/one_game_per_folder.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace tumsvaldis::ui::testing {

namespace {

using Outcome = FolderLock::Outcome;

// Hidden and System are asked for so that dot files, sockets and broken links are listed too; an
// empty result then means that nothing at all was left in the folder.
QStringList Contents(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class OneGamePerFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void aFolderIsHeldByOneLockAtATime()
    {
        // Held by pointer so that the lock can be released in mid-function. The unnamed locks in
        // the comparisons last only for their own statement, so they do not disturb the next one.
        auto first = std::make_unique<FolderLock>(folder.path());
        QCOMPARE(first->outcome(), Outcome::Taken);
        QCOMPARE(FolderLock(folder.path()).outcome(), Outcome::HeldElsewhere);

        first.reset();

        QCOMPARE(FolderLock(folder.path()).outcome(), Outcome::Taken);
        QCOMPARE(Contents(folder.path()), QStringList());
    }

    void anotherFolderIsFree()
    {
        QTemporaryDir other;
        const FolderLock first(folder.path());
        QCOMPARE(FolderLock(other.path()).outcome(), Outcome::Taken);
    }

    void aFolderThatIsNotThereCannotBeLocked()
    {
        QCOMPARE(FolderLock(folder.filePath(QStringLiteral("nowhere"))).outcome(), Outcome::Unavailable);
        // Unavailable is not treated like HeldElsewhere: where no lock can be had, the game may
        // still be played.
        QVERIFY(OneGamePerFolder(folder.filePath(QStringLiteral("nowhere"))).MayPlay());
    }

    // A help viewer started while the game plays must not keep the folder after the game ends.
    void aStartedProgramDoesNotInheritTheLock()
    {
        auto lock = std::make_unique<FolderLock>(folder.path());
        QProcess child;
        // The child sleeps for 60 seconds so that it is still alive when the lock is released; a
        // lock it had inherited would then still be in force at the next attempt.
        child.start(QStandardPaths::findExecutable(QStringLiteral("sleep")), {QStringLiteral("60")});
        QVERIFY(child.waitForStarted());

        lock.reset();

        QCOMPARE(FolderLock(folder.path()).outcome(), Outcome::Taken);
        child.kill();
        child.waitForFinished();
    }

    void aSecondStartBringsTheRunningGameForwardAndMayNotPlay()
    {
        OneGamePerFolder first(folder.path());
        int knocks = 0;
        first.AnswerKnocksWith([&knocks] { ++knocks; });
        QVERIFY(first.MayPlay());

        const OneGamePerFolder second(folder.path());
        QVERIFY(!second.MayPlay());
        MessageSeen seen;
        // No message is expected here. The watch is there so that an unexpected one is pressed
        // away and noted in seen instead of blocking the test, and it is deleted afterwards so
        // that it cannot answer a box of a later test.
        const QPointer<QTimer> watch = AnswerNextMessage(QStringLiteral("Labi"), &seen);
        second.HandOver();
        delete watch;

        QCOMPARE(knocks, 1);
        QCOMPARE(seen.title, QString());
        QCOMPARE(Contents(folder.path()), QStringList());
    }

    // A game that holds the folder but does not answer: one in a folder shared with another
    // computer, say.
    void aSecondStartWithoutAnAnswerTellsThatTheGameRuns()
    {
        // This takes the lock alone and opens no front door, so the knock made by HandOver finds
        // nobody.
        const FolderLock elsewhere(folder.path());
        const OneGamePerFolder second(folder.path());
        QVERIFY(!second.MayPlay());
        MessageSeen seen;
        // Must come before HandOver, which waits in the modal box until this watch presses the
        // button.
        AnswerNextMessage(QStringLiteral("Labi"), &seen);

        second.HandOver();

        QCOMPARE(seen.title, QStringLiteral("Tumsvaldis"));
        QCOMPARE(seen.text, QStringLiteral("Tumsvaldis jau darbojas šajā mapē!"));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, QStringList {QStringLiteral("Labi")});
    }

    // "I&ziet" ends the program without any clean-up, which leaves the folder to the next start.
    void aStartAfterTheGameEndedMayPlay()
    {
        auto first = std::make_unique<OneGamePerFolder>(folder.path());
        first.reset();

        const OneGamePerFolder next(folder.path());
        QVERIFY(next.MayPlay());
        // The knock is answered although AnswerKnocksWith was not called on the new game.
        QVERIFY(KnockOnFrontDoor(folder.path()));
    }

    void theFrontDoorBelongsToItsFolder()
    {
        QTemporaryDir other;
        int knocks = 0;
        const FrontDoor door(folder.path(), [&knocks] { ++knocks; });
        QVERIFY(door.IsOpen());

        QVERIFY(!KnockOnFrontDoor(other.path()));
        // The same folder spelled by a detour: for a folder /tmp/abc this knocks at
        // /tmp/abc/../abc. The door has to be found by the folder meant, not by the text of the
        // path.
        QVERIFY(KnockOnFrontDoor(folder.path() + QStringLiteral("/../") + QDir(folder.path()).dirName()));
        QCOMPARE(knocks, 1);
    }

    // Anyone on the machine may reach an abstract socket address, so a door only talks to its user.
    void aStrangerIsNeitherAnsweredNorAnswers()
    {
        if (::geteuid() != 0) {
            QSKIP("only root can play another user");
        }
        QTemporaryDir shared;
        // A temporary folder is open to its owner alone, so others get read and enter rights;
        // otherwise the stranger could fail at the folder and the door would not be tested.
        QFile::setPermissions(shared.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        int knocks = 0;
        {
            // The inner block closes this door before the stranger opens one for the same folder
            // further down.
            const FrontDoor door(shared.path(), [&knocks] { ++knocks; });
            QProcess knocking;
            knocking.start(QStringLiteral(TUMSVALDIS_STRANGER),
                {QStringLiteral("knock"), shared.path(), QString::number(::getuid())});
            // The door lives in this process, so the event loop has to keep turning while the
            // stranger knocks; waitForFinished would block it.
            while (knocking.state() != QProcess::NotRunning) {
                QTest::qWait(10);
            }
            QCOMPARE(knocking.exitCode(), 1);
            QCOMPARE(knocks, 0);
        }

        QProcess serving;
        serving.start(QStringLiteral(TUMSVALDIS_STRANGER),
            {QStringLiteral("serve"), shared.path(), QString::number(::getuid())});
        // Waiting for the line "open" makes sure the stranger's door exists before the knock, so
        // that a refusal cannot simply mean that nobody was there yet.
        QVERIFY(serving.waitForReadyRead());
        QCOMPARE(serving.readLine(), QByteArray("open\n"));
        QVERIFY(!KnockOnFrontDoor(shared.path()));
        serving.kill();
        serving.waitForFinished();
    }

    void bringingToFrontFocusesTheMainWindow()
    {
        QWidget main;
        QWidget about;
        main.show();
        about.show();
        main.showMinimized();
        about.activateWindow();
        // Activation is up to the window system and arrives later, hence the repeated tries here
        // and below.
        QTRY_COMPARE(QApplication::activeWindow(), &about);

        BringToFront(&main);

        QTRY_COMPARE(QApplication::activeWindow(), &main);
        QVERIFY(!main.isMinimized());
    }

    void withTheMainWindowHiddenTheOpenWindowsComeBack()
    {
        // The main window is never shown, so BringToFront must restore the other window and leave
        // this one hidden.
        QWidget main;
        QWidget profile;
        profile.showMinimized();

        BringToFront(&main);

        QTRY_VERIFY(!profile.isMinimized());
        QVERIFY(profile.isVisible());
        QVERIFY(!main.isVisible());
    }
};

} // namespace tumsvaldis::ui::testing

QTEST_MAIN(tumsvaldis::ui::testing::OneGamePerFolderTest)
#include "one_game_per_folder_test.moc"
