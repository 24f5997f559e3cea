#include "ui/help_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace tumsvaldis::ui {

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
        // Records each attempt and reports success only for a program in the installed list, so
        // the order and the stopping point can both be compared.
        const auto start = [&](const QString& program, const QStringList& arguments) {
            attempts << QStringList {program} + arguments;
            return installed.contains(program);
        };
        QList<QStringList> expected;
        // Each viewer tried must get the file name as its single argument. With only xchm and
        // kchmviewer installed, two attempts are expected: hh.exe, which fails, then xchm.
        for (const QString& program : tried) {
            expected << QStringList {program, QStringLiteral("tv.chm")};
        }

        QCOMPARE(OpenHelpFile(start), opened);
        QCOMPARE(attempts, expected);
    }

    void aProgramThatIsNotThereDoesNotStart()
    {
        QVERIFY(!StartDetached(QStringLiteral("tumsvaldis-no-such-viewer"), {QStringLiteral("tv.chm")}));
    }

    // Each argument reaches the program whole, with no shell to split or interpret it.
    void argumentsPassUntouched()
    {
        // The test needs a real touch program on the search path and fails without one.
        const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
        QVERIFY(!touch.isEmpty());
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("a b; touch c $(x)"));

        QVERIFY(StartDetached(touch, {name}));

        // The program runs on its own after StartDetached returns, so the file may take a moment
        // to appear.
        QTRY_VERIFY(QFileInfo::exists(name));
        // The folder must hold this one file and no other: a shell would have cut the name at the
        // space and the semicolon.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {QFileInfo(name).fileName()});
    }
};

} // namespace tumsvaldis::ui

QTEST_MAIN(tumsvaldis::ui::HelpViewerTest)
#include "help_viewer_test.moc"
