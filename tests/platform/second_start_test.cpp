// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real program in one folder several times, as a player clicking the launcher again
// would.
#include "platform/folder_lock.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tumsvaldis::platform {

namespace {

// Runs the built program as child processes in one temporary folder and judges them from outside,
// by the folder's bytes and by whether its lock is held. A test starts a game, waits in IsPlaying
// until the lock is held, then starts another, which must end with exit code 0 while the earlier
// one runs on. The folder is filled once and shared by both tests, while the processes are killed
// after each test.
constexpr int kStartTimeoutMs = 30000;

// Every entry of the folder with its bytes.
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name :
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        // An entry that cannot be opened still goes in, under a fixed text, so its coming or going
        // changes the map.
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    return files;
}

bool HeldByAGame(const QString& folder)
{
    return FolderLock(QFile::encodeName(folder).toStdString()).Result() == FolderLock::Outcome::HeldElsewhere;
}

} // namespace

class SecondStartTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Held by pointer so that the references StartGame returned stay valid when the vector grows.
    std::vector<std::unique_ptr<QProcess>> games;

    QProcess& StartGame()
    {
        auto& game = games.emplace_back(std::make_unique<QProcess>());
        game->setWorkingDirectory(folder.path());
        game->setProcessChannelMode(QProcess::ForwardedChannels);
        game->start(QStringLiteral(TUMSVALDIS_PROGRAM), {});
        return *game;
    }

    // A game plays once it holds its folder.
    bool IsPlaying(const QProcess& game) const
    {
        // A game that stops early ends the wait at once instead of using up the 30 seconds.
        const bool settled = QTest::qWaitFor(
            [&] { return HeldByAGame(folder.path()) || game.state() == QProcess::NotRunning; },
            kStartTimeoutMs);
        // The wait ends for either reason, so both are asked again here.
        return settled && game.state() == QProcess::Running && HeldByAGame(folder.path());
    }

    static void VerifyHandsOverAndEnds(QProcess& second)
    {
        QVERIFY(second.waitForFinished(kStartTimeoutMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::copy(QStringLiteral(TUMSVALDIS_DATA_DIR "/lv/crime.dat"),
            folder.filePath(QStringLiteral("crime.dat"))));
        QFile leaders(folder.filePath(QStringLiteral("top.dat")));
        QVERIFY(leaders.open(QIODevice::WriteOnly));
        leaders.write("Vecais\r\n5\r\n");
    }

    void cleanup()
    {
        // Waiting after the kill keeps a dying process from still holding the folder when the next
        // test starts.
        for (auto& game : games) {
            game->kill();
            game->waitForFinished();
        }
        games.clear();
    }

    void aSecondStartEndsWritingNothingAndTheFirstPlaysOn()
    {
        const QMap<QString, QByteArray> before = Snapshot(folder.path());
        QProcess& first = StartGame();
        QVERIFY(IsPlaying(first));

        QProcess& second = StartGame();
        VerifyHandsOverAndEnds(second);

        QCOMPARE(first.state(), QProcess::Running);
        // The first game is still running here, so even holding the lock must add no entry to the
        // folder.
        QCOMPARE(Snapshot(folder.path()), before);
    }

    void aKilledGameLeavesTheFolderToTheNextStart()
    {
        const QMap<QString, QByteArray> before = Snapshot(folder.path());
        QProcess& first = StartGame();
        QVERIFY(IsPlaying(first));
        first.kill();
        QVERIFY(first.waitForFinished());
        // A killed process runs no clean-up of its own, so anything it had put into the folder
        // would still be there.
        QCOMPARE(Snapshot(folder.path()), before);

        QProcess& next = StartGame();
        QVERIFY(IsPlaying(next));
        QProcess& another = StartGame();
        VerifyHandsOverAndEnds(another);
        QCOMPARE(next.state(), QProcess::Running);
    }
};

} // namespace tumsvaldis::platform

QTEST_MAIN(tumsvaldis::platform::SecondStartTest)
#include "second_start_test.moc"
