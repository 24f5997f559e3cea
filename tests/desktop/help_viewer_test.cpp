#include "desktop/help_viewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace tumsvaldis::desktop {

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

private:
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

    // A viewer that writes the number of its arguments and the arguments into a file.
    static void InstallViewer(const QString& program, const QString& seen)
    {
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$#\" \"$@\" > '" + QFile::encodeName(seen) + "'\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
};

} // namespace tumsvaldis::desktop

QTEST_MAIN(tumsvaldis::desktop::HelpViewerTest)
#include "help_viewer_test.moc"
