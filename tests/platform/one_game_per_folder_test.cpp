// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folder_lock.h"
#include "platform/front_door.h"
#include "platform/one_game_per_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace tumsvaldis::platform::testing {

namespace {

using Outcome = FolderLock::Outcome;

// Turns the name into the bytes the file system uses, as FolderLock is given a byte string and not
// a QString.
std::string Path(const QString& folder) { return QFile::encodeName(folder).toStdString(); }

// Hidden and System bring in dot files and sockets, which a plain listing would leave out, so an
// empty list means that nothing at all was left in the folder.
QStringList Contents(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

// Qt Test runs the private slots one after another on a single object, so they share one folder.
// Each test has to let go of its locks and doors before it returns, or the next one finds the
// folder held.
class OneGamePerFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void aFolderIsHeldByOneLockAtATime()
    {
        auto first = std::make_unique<FolderLock>(Path(folder.path()));
        QCOMPARE(first->Result(), Outcome::Taken);
        // The second lock is a temporary that ends with this line; only the first is left to be
        // released below.
        QCOMPARE(FolderLock(Path(folder.path())).Result(), Outcome::HeldElsewhere);

        first.reset();

        QCOMPARE(FolderLock(Path(folder.path())).Result(), Outcome::Taken);
        // The lock just taken and released, like those before it, has left no file in the game
        // folder.
        QCOMPARE(Contents(folder.path()), QStringList());
    }

    void anotherFolderIsFree()
    {
        QTemporaryDir other;
        const FolderLock first(Path(folder.path()));
        QCOMPARE(FolderLock(Path(other.path())).Result(), Outcome::Taken);
    }

    // Nothing keeps a second game out of such a folder, so none plays there.
    void aFolderThatIsNotThereCannotBeLockedNorPlayedIn()
    {
        QCOMPARE(FolderLock(Path(folder.filePath(QStringLiteral("nowhere")))).Result(), Outcome::Unavailable);
        const OneGamePerFolder game(folder.filePath(QStringLiteral("nowhere")));
        // The two answers are not opposites: here the game may not play although no other game
        // does.
        QVERIFY(!game.MayPlay());
        QVERIFY(!game.AnotherGamePlays());
    }

    // A help viewer started while the game plays must not keep the folder after the game ends.
    void aStartedProgramDoesNotInheritTheLock()
    {
        auto lock = std::make_unique<FolderLock>(Path(folder.path()));
        QProcess child;
        // The sleep outlasts the test, so the child is still running when the lock is tried again.
        child.start(QStandardPaths::findExecutable(QStringLiteral("sleep")), {QStringLiteral("60")});
        QVERIFY(child.waitForStarted());

        // Had the child inherited the lock's descriptor, the lock would live on in it and the next
        // attempt would find the folder held.
        lock.reset();

        QCOMPARE(FolderLock(Path(folder.path())).Result(), Outcome::Taken);
        child.kill();
        // Waits for the killed child, so that the QProcess is not destroyed while its program
        // runs.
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
        QVERIFY(second.AnotherGamePlays());
        int told = 0;
        // The callback is for a knock that nobody answers. Both games live in this one thread and
        // no event loop is run here, so the first game has to answer during the call itself.
        second.HandOver([&told] { ++told; });

        QCOMPARE(knocks, 1);
        QCOMPARE(told, 0);
        // Both games still exist here, so neither the held lock nor the open door puts anything in
        // the game folder.
        QCOMPARE(Contents(folder.path()), QStringList());
    }

    // A game that holds the folder but does not answer: one in a folder shared with another
    // computer, say.
    void aSecondStartWithoutAnAnswerTellsThatTheGameRuns()
    {
        // A bare lock holds the folder without opening a door, so the knock goes unanswered and
        // the callback runs once.
        const FolderLock elsewhere(Path(folder.path()));
        const OneGamePerFolder second(folder.path());
        QVERIFY(!second.MayPlay());
        int told = 0;

        second.HandOver([&told] { ++told; });

        QCOMPARE(told, 1);
    }

    // "I&ziet" ends the program without any clean-up, which leaves the folder to the next start.
    void aStartAfterTheGameEndedMayPlay()
    {
        auto first = std::make_unique<OneGamePerFolder>(folder.path());
        first.reset();

        const OneGamePerFolder next(folder.path());
        QVERIFY(next.MayPlay());
        // The knock is answered by the new game's own door, even though no AnswerKnocksWith was
        // called.
        QVERIFY(KnockOnFrontDoor(folder.path()));
    }

    void theFrontDoorBelongsToItsFolder()
    {
        QTemporaryDir other;
        int knocks = 0;
        const FrontDoor door(folder.path(), [&knocks] { ++knocks; });
        QVERIFY(door.IsOpen());

        QVERIFY(!KnockOnFrontDoor(other.path()));
        // Spells the same folder as "x/../x", which must lead to the same door. Only this knock is
        // counted; the one at the other folder is not.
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
        // Others may read and enter, so the folder's permissions are not what turns the stranger
        // away.
        QFile::setPermissions(shared.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        int knocks = 0;
        {
            // The block ends this door before the stranger starts to serve, so the later knock
            // cannot be answered by it.
            const FrontDoor door(shared.path(), [&knocks] { ++knocks; });
            QProcess knocking;
            knocking.start(QStringLiteral(TUMSVALDIS_STRANGER),
                {QStringLiteral("knock"), shared.path(), QString::number(::getuid())});
            // The door lives in this thread, so the event loop must run while the stranger knocks;
            // blocking until the program ended would leave the door unable to act.
            while (knocking.state() != QProcess::NotRunning) {
                QTest::qWait(10);
            }
            // Exactly 1 means knocked and not answered. The stranger exits with 2 on wrong
            // arguments and 3 when it could not change user, so neither passes for a refusal.
            QCOMPARE(knocking.exitCode(), 1);
            QCOMPARE(knocks, 0);
        }

        QProcess serving;
        serving.start(QStringLiteral(TUMSVALDIS_STRANGER),
            {QStringLiteral("serve"), shared.path(), QString::number(::getuid())});
        QVERIFY(serving.waitForReadyRead());
        // The line is printed after the stranger has tried to listen, so the knock below does meet
        // a listener.
        QCOMPARE(serving.readLine(), QByteArray("open\n"));
        QVERIFY(!KnockOnFrontDoor(shared.path()));
        serving.kill();
        serving.waitForFinished();
    }

    // A stranger who comes first, before the player's game opens its door, takes nothing from it.
    void aStrangerCannotTakeTheDoorFirst()
    {
        if (::geteuid() != 0) {
            QSKIP("only root can play another user");
        }
        QTemporaryDir shared;
        QFile::setPermissions(shared.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        QProcess serving;
        serving.start(QStringLiteral(TUMSVALDIS_STRANGER),
            {QStringLiteral("serve"), shared.path(), QString::number(::getuid())});
        // Any output will do: the stranger prints "open" or "closed" only after trying both kinds
        // of address, and either way it came first.
        QVERIFY(serving.waitForReadyRead());
        int knocks = 0;
        {
            const FrontDoor door(shared.path(), [&knocks] { ++knocks; });
            QVERIFY(door.IsOpen());
            QVERIFY(KnockOnFrontDoor(shared.path()));
            QCOMPARE(knocks, 1);
        }
        // With the door gone its socket file is gone too, and the stranger has left none at that
        // address.
        QVERIFY(!QFile::exists(FrontDoorAddress(shared.path(), ::getuid())));
        serving.kill();
        serving.waitForFinished();
    }

    // The door is a socket where only its user may go.
    void theDoorLiesInAFolderOfTheUsersAlone()
    {
        const FrontDoor door(folder.path(), [] {});
        QVERIFY(door.IsOpen());
        const QFileInfo socket(FrontDoorAddress(folder.path(), ::getuid()));
        QVERIFY(socket.exists());
        const QFileInfo place(socket.absolutePath());
        QCOMPARE(place.ownerId(), ::geteuid());
        // Qt reports the owner's rights and the current user's rights as separate flags. With both
        // taken out, what remains are the rights of group and others, which must be none.
        QCOMPARE(place.permissions()
                & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                    | QFile::WriteUser | QFile::ExeUser),
            QFile::Permissions());
    }
};

} // namespace tumsvaldis::platform::testing

// Supplies main and the application object with the event loop. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tumsvaldis::platform::testing::OneGamePerFolderTest)
#include "one_game_per_folder_test.moc"
