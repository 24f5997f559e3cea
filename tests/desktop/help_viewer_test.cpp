// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/help_viewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tumsvaldis::desktop {

namespace {

constexpr uid_t kStranger = 65534;

} // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstViewerThatStartsOpensTheFile_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("tried");
        QTest::addColumn<bool>("opened");
        const QString hh = QStringLiteral("hh.exe");
        const QString xchm = QStringLiteral("xchm");
        const QString kchm = QStringLiteral("kchmviewer");
        QTest::newRow("HTML Help") << QStringList {hh, xchm, kchm} << QStringList {hh} << true;
        QTest::newRow("xchm") << QStringList {xchm, kchm} << QStringList {hh, xchm} << true;
        QTest::newRow("kchmviewer") << QStringList {kchm} << QStringList {hh, xchm, kchm} << true;
        QTest::newRow("none") << QStringList {} << QStringList {hh, xchm, kchm} << false;
        QTest::newRow("another viewer")
            << QStringList {QStringLiteral("okular")} << QStringList {hh, xchm, kchm} << false;
    }
    void theFirstViewerThatStartsOpensTheFile()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, tried);
        QFETCH(bool, opened);
        QList<QStringList> attempts;
        const auto start = [&](const QString& program, const QStringList& arguments) {
            attempts << QStringList {program} + arguments;
            return installed.contains(program);
        };
        QList<QStringList> expected;
        for (const QString& program : tried) {
            expected << QStringList {program, QStringLiteral("tv.chm")};
        }

        QCOMPARE(OpenHelpFile(start), opened);
        QCOMPARE(attempts, expected);
    }

    // The system's way in: the first viewer found on the search path gets the help file as its one
    // argument.
    void aViewerOnThePathOpensTheHelpFile()
    {
        QTemporaryDir bin;
        const QString seen = bin.filePath(QStringLiteral("seen"));
        InstallViewer(bin.filePath(QStringLiteral("xchm")), seen);
        const SearchPath path(bin.path());

        QVERIFY(OpenHelpFile(StartDetached));

        QTRY_VERIFY(QFileInfo(seen).size() > 0);
        QFile file(seen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("1 tv.chm\n"));
    }

    void withoutAViewerOnThePathTheHelpDoesNotOpen()
    {
        QTemporaryDir bin;
        const SearchPath path(bin.path());

        QVERIFY(!OpenHelpFile(StartDetached));
    }

    // The game's own viewer gets the game folder's help file, and the other viewers are not tried.
    void theGamesOwnViewerOpensTheHelpFileFirst()
    {
        QTemporaryDir bin;
        const QString seen = bin.filePath(QStringLiteral("seen"));
        InstallGameViewer(bin.filePath(kGameViewer), seen);
        InstallViewer(bin.filePath(QStringLiteral("xchm")), bin.filePath(QStringLiteral("xchm seen")));
        const SearchPath path(bin.path());
        QStringList others;
        GameHelp help(QStringLiteral("/spēles/mape"), RecordingStarter(others), {});

        QCOMPARE(help.Open(), HelpOpening::Opened);

        QTRY_COMPARE(Contents(seen), QByteArray("started 1 /spēles/mape/tv.chm\n"));
        QVERIFY(help.ViewerRuns());
        QCOMPARE(others, QStringList());
    }

    // In a folder anyone may write in, a help file that is neither the player's nor the superuser's
    // could be anyone's: no viewer gets it, and the game is told why.
    void aStrangersHelpFileInASharedFolderIsNotOpened_data()
    {
        QTest::addColumn<uint>("owner");
        QTest::addColumn<bool>("opened");
        QTest::newRow("the player's") << uint(::geteuid()) << true;
        QTest::newRow("a stranger's") << uint(kStranger) << false;
    }
    void aStrangersHelpFileInASharedFolderIsNotOpened()
    {
        QFETCH(uint, owner);
        QFETCH(bool, opened);
        if (::geteuid() != 0) {
            QSKIP("making another user's file needs the superuser");
        }
        const SharedGameFolder game;
        game.PutHelpFile("ITSF mans", owner);
        QTemporaryDir bin;
        const QString seen = bin.filePath(QStringLiteral("seen"));
        InstallReadingViewer(bin.filePath(kGameViewer), seen);
        const SearchPath path(bin.path());
        QStringList others;
        GameHelp help(game.Path(), RecordingStarter(others), {});

        QCOMPARE(help.Open(), opened ? HelpOpening::Opened : HelpOpening::StrangersFile);

        QCOMPARE(help.ViewerRuns(), opened);
        QCOMPARE(others, QStringList());
        if (opened) {
            QCOMPARE(help.Open(), HelpOpening::Opened);
            QTRY_COMPARE(Contents(seen), QByteArray("started 1\nITSF mans"));
        } else {
            QVERIFY(!QFile::exists(seen));
        }
    }

    // The viewer reads the very file the game judged: one a stranger put in its place after the
    // viewer started is not what the viewer reads.
    void aHelpFileSwappedAfterTheJudgementIsNotRead()
    {
        if (::geteuid() != 0) {
            QSKIP("making another user's file needs the superuser");
        }
        const SharedGameFolder game;
        game.PutHelpFile("ITSF mans", ::geteuid());
        QTemporaryDir bin;
        const QString seen = bin.filePath(QStringLiteral("seen"));
        InstallReadingViewer(bin.filePath(kGameViewer), seen);
        const SearchPath path(bin.path());
        QStringList others;
        GameHelp help(game.Path(), RecordingStarter(others), {});
        QCOMPARE(help.Open(), HelpOpening::Opened);
        QTRY_COMPARE(Contents(seen), QByteArray("started 1\n"));

        game.PutHelpFile("ITSF svešs", kStranger);
        QCOMPARE(help.Open(), HelpOpening::Opened);

        QTRY_COMPARE(Contents(seen), QByteArray("started 1\nITSF mans"));
    }

    void askingAgainBringsTheRunningViewerToTheFront()
    {
        QTemporaryDir bin;
        const QString seen = bin.filePath(QStringLiteral("seen"));
        InstallGameViewer(bin.filePath(kGameViewer), seen);
        const SearchPath path(bin.path());
        QStringList others;
        GameHelp help(bin.path(), RecordingStarter(others), {});
        QCOMPARE(help.Open(), HelpOpening::Opened);
        QTRY_VERIFY(Contents(seen).startsWith("started"));

        QCOMPARE(help.Open(), HelpOpening::Opened);
        QCOMPARE(help.Open(), HelpOpening::Opened);

        QTRY_COMPARE(Contents(seen).count("front"), 2);
        QCOMPARE(Contents(seen).count("started"), 1);
        QCOMPARE(others, QStringList());
    }

    void aViewerThePlayerClosedIsStartedAgain()
    {
        QTemporaryDir bin;
        const QString seen = bin.filePath(QStringLiteral("seen"));
        InstallScript(bin.filePath(kGameViewer), "echo started >> '" + QFile::encodeName(seen) + "'\n");
        const SearchPath path(bin.path());
        QStringList others;
        GameHelp help(bin.path(), RecordingStarter(others), {});
        QCOMPARE(help.Open(), HelpOpening::Opened);
        QTRY_VERIFY(!help.ViewerRuns());

        QCOMPARE(help.Open(), HelpOpening::Opened);

        QTRY_COMPARE(Contents(seen), QByteArray("started\nstarted\n"));
        QCOMPARE(others, QStringList());
    }

    // In the build tree and in an installed game the viewer lies beside the game's program.
    void theViewerBesideTheGameComesBeforeTheSearchPath()
    {
        QTemporaryDir game;
        QTemporaryDir bin;
        const QString seen = bin.filePath(QStringLiteral("seen"));
        InstallScript(game.filePath(kGameViewer), "echo beside >> '" + QFile::encodeName(seen) + "'\n");
        InstallScript(bin.filePath(kGameViewer), "echo path >> '" + QFile::encodeName(seen) + "'\n");
        const SearchPath path(bin.path());
        QStringList others;
        GameHelp help(bin.path(), RecordingStarter(others), {game.path()});

        QCOMPARE(help.Open(), HelpOpening::Opened);

        QTRY_COMPARE(Contents(seen), QByteArray("beside\n"));
    }

    void withoutTheGamesViewerTheOtherViewersAreTried_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("tried");
        QTest::addColumn<bool>("opened");
        QTest::newRow("xchm") << QStringList {QStringLiteral("xchm")}
                              << QStringList {QStringLiteral("hh.exe"), QStringLiteral("xchm")} << true;
        QTest::newRow("none") << QStringList {}
                              << QStringList {QStringLiteral("hh.exe"), QStringLiteral("xchm"),
                                     QStringLiteral("kchmviewer")}
                              << false;
    }
    void withoutTheGamesViewerTheOtherViewersAreTried()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, tried);
        QFETCH(bool, opened);
        QTemporaryDir bin;
        const SearchPath path(bin.path());
        QStringList others;
        const auto start = [&](const QString& program, const QStringList& arguments) {
            others << program;
            return arguments == QStringList {QStringLiteral("tv.chm")} && installed.contains(program);
        };
        GameHelp help(bin.path(), start, {bin.path()});

        QCOMPARE(help.Open(), opened ? HelpOpening::Opened : HelpOpening::NoViewer);
        QCOMPARE(others, tried);
        QVERIFY(!help.ViewerRuns());
    }

    void theViewerClosesWithTheGame()
    {
        QTemporaryDir bin;
        const QString seen = bin.filePath(QStringLiteral("seen"));
        InstallGameViewer(bin.filePath(kGameViewer), seen);
        const SearchPath path(bin.path());
        QStringList others;
        auto help = std::make_unique<GameHelp>(bin.path(), RecordingStarter(others), QStringList {});
        QCOMPARE(help->Open(), HelpOpening::Opened);
        QTRY_VERIFY(Contents(seen).startsWith("started"));
        QVERIFY(help->ViewerRuns());
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Destroyed while process")));

        help.reset();

        const QByteArray pid = Contents(bin.filePath(QStringLiteral("pid"))).trimmed();
        QVERIFY(!pid.isEmpty());
        QCOMPARE(::kill(pid.toInt(), 0), -1);
    }

private:
    // A game folder anyone may write in.
    class SharedGameFolder {
    public:
        SharedGameFolder() { QCOMPARE(::chmod(QFile::encodeName(folder_.path()).constData(), 0777), 0); }

        QString Path() const { return folder_.path(); }

        // Puts a help file of that owner and those bytes in the folder, renamed over the one there.
        void PutHelpFile(const QByteArray& bytes, uint owner) const
        {
            const QString written = folder_.filePath(QStringLiteral("neu.chm"));
            QFile file(written);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
            QCOMPARE(::chown(QFile::encodeName(written).constData(), owner, owner), 0);
            QCOMPARE(::rename(QFile::encodeName(written).constData(),
                         QFile::encodeName(folder_.filePath(QStringLiteral("tv.chm"))).constData()),
                0);
        }

    private:
        QTemporaryDir folder_;
    };

    // The program's search path for as long as it lives.
    class SearchPath {
    public:
        explicit SearchPath(const QString& path)
            : saved_(qgetenv("PATH"))
        {
            qputenv("PATH", QFile::encodeName(path));
        }
        SearchPath(const SearchPath&) = delete;
        SearchPath& operator=(const SearchPath&) = delete;
        ~SearchPath() { qputenv("PATH", saved_); }

    private:
        QByteArray saved_;
    };

    // A program that runs these lines of the shell.
    static void InstallScript(const QString& program, const QByteArray& lines)
    {
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + lines);
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // A viewer that writes the number of its arguments and the arguments into a file.
    static void InstallViewer(const QString& program, const QString& seen)
    {
        InstallScript(program, "echo \"$#\" \"$@\" > '" + QFile::encodeName(seen) + "'\n");
    }

    // The game's viewer as the game sees it: it writes its start and arguments into a file, and
    // "front" there for each line on its standard input; it leaves its process number beside that
    // file.
    static void InstallGameViewer(const QString& program, const QString& seen)
    {
        const QByteArray file = QFile::encodeName(seen);
        const QByteArray folder = QFile::encodeName(QFileInfo(seen).path());
        InstallScript(program,
            "echo $$ > '" + folder
                + "/pid'\n"
                  "echo started \"$#\" \"$@\" >> '"
                + file
                + "'\n"
                  "while read -r line; do echo front >> '"
                + file + "'; done\n");
    }

    // The game's viewer that, at the first line on its standard input, copies the first line of the
    // file it was given into a file; it writes its start there first.
    static void InstallReadingViewer(const QString& program, const QString& seen)
    {
        // Only the shell's own commands: the search path holds only the viewers.
        const QByteArray file = QFile::encodeName(seen);
        InstallScript(program,
            "echo started \"$#\" >> '" + file
                + "'\nread -r line\nread -r bytes < \"$1\"\nprintf %s \"$bytes\" >> '" + file
                + "'\nwhile read -r line; do :; done\n");
    }

    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A starter of the other viewers that only notes what it was asked to start.
    static ProcessStarter RecordingStarter(QStringList& started)
    {
        return [&started](const QString& program, const QStringList& /*arguments*/) {
            started << program;
            return false;
        };
    }

    inline static const QString kGameViewer = QStringLiteral("tumsvaldis-help");
};

} // namespace tumsvaldis::desktop

QTEST_MAIN(tumsvaldis::desktop::HelpViewerTest)
#include "help_viewer_test.moc"
