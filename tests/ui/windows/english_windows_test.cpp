// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in English, from the catalogue the build compiled from po/en.po: their texts, their
// access keys, Qt's own texts, and the files, which stay as they are in Latvian.
#include "tests/ui/window_test.h"
#include "texts/catalogue.h"
#include "texts/language.h"
#include "ui/messages/qt_texts.h"
#include "ui/windows/arrest_dialog.h"
#include "ui/windows/profile_dialog.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include <clocale>
#include <memory>

namespace tumsvaldis::ui::testing {

namespace {

// The access keys of the window's buttons, as the keys that press them, in the buttons' order.
QStringList AccessKeys(const QList<QAbstractButton*>& buttons)
{
    // Radio buttons are QAbstractButtons too, so texts without an access key turn up in the list.
    // For those mnemonic() returns an empty sequence and they are skipped, while "&New game"
    // becomes "Alt+N".
    QStringList keys;
    for (const QAbstractButton* button : buttons) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (!key.isEmpty()) {
            keys << key.toString();
        }
    }
    return keys;
}

// removeDuplicates() returns how many entries it dropped and changes the list, hence the copy. Two
// Alt+N entries give 1 and so false. An empty list gives true, so callers check the number of keys
// as well.
bool AllDiffer(const QStringList& keys) { return QStringList(keys).removeDuplicates() == 0; }

} // namespace

class EnglishWindowsTest : public WindowTest {
    Q_OBJECT

private slots:
    // QtTest runs this once before the tests, so each Start() below already builds its windows in
    // English.
    void initTestCase()
    {
        std::setlocale(LC_ALL, "C");
        SpeakLanguage("en");
        OpenCatalogue(TUMSVALDIS_BUILD_LOCALE);
        InstallQtTexts("en");
    }

    void theMainWindowSpeaksEnglish()
    {
        Start(40, 64);
        QCOMPARE(Text(Main(), "lblDiena"), QStringLiteral("Day 1 of 150"));
        QCOMPARE(Text(Main(), "lblCapt"), QStringLiteral("Pick a crime!"));
        QCOMPARE(Text(Main(), "lblBoss"), QStringLiteral("Nobody yet!"));
        QCOMPARE(Find<QAbstractButton>(Main(), "cmdGo")->text(), QStringLiteral("&Commit the crime!"));
        QCOMPARE(Find<QAbstractButton>(Main(), "cmdNew")->text(), QStringLiteral("&New game"));
    }

    void theMainWindowsAccessKeysDiffer()
    {
        Start(40, 64);
        const QStringList keys = AccessKeys(Main()->findChildren<QAbstractButton*>());
        // The count guards the next check, which a list with no keys would pass.
        QCOMPARE(keys.size(), 5);
        QVERIFY2(AllDiffer(keys), qPrintable(keys.join(QLatin1Char(','))));
    }

    void theArrestDialogsAccessKeysDiffer()
    {
        Start(40, 90);
        State().Navars.Set(1000);
        // Against the offer's risk of 90, a draw of 20 gets the player caught.
        run->random.Queue({20});
        Click(Main(), "cmdGo");
        QVERIFY(run->shell.frmMents() != nullptr);
        QCOMPARE(run->shell.frmMents()->windowTitle(), QStringLiteral("Busted"));
        const QStringList keys = AccessKeys(run->shell.frmMents()->findChildren<QAbstractButton*>());
        // The exact list, order included, pins the letters and so also shows that they differ.
        QCOMPARE(keys, QStringList({QStringLiteral("Alt+Y"), QStringLiteral("Alt+F")}));
    }

    void theProfileDialogsAccessKeysDiffer()
    {
        Start(40, 64);
        Click(Main(), "cmdNew");
        QVERIFY(run->shell.frmUser() != nullptr);
        QCOMPARE(run->shell.frmUser()->windowTitle(), QStringLiteral("Rap sheet"));
        const QStringList keys = AccessKeys(run->shell.frmUser()->findChildren<QAbstractButton*>());
        QCOMPARE(keys.size(), 2);
        QVERIFY2(AllDiffer(keys), qPrintable(keys.join(QLatin1Char(','))));
    }

    void theQuestionAsksInEnglishWithKeysThatDiffer()
    {
        Start(40, 64);
        MessageSeen seen;
        // The answer is arranged before the click, because the click does not return until the
        // question is answered. The caption is matched with its ampersand.
        AnswerNextMessage(QStringLiteral("&No"), &seen);
        Click(Main(), "cmdBest");
        QCOMPARE(seen.title, QStringLiteral("Leader in danger"));
        QCOMPARE(seen.buttons, QStringList({QStringLiteral("&Yes"), QStringLiteral("&No")}));
    }

    // The record without a leader is written as it is in Latvian, so either language reads it.
    void theLeaderRecordStaysLatvian()
    {
        Start(40, 64);
        Main()->close();
        // The same empty record shows as "Nobody yet!" in the window, so the translation must stay
        // on the screen and never reach the file.
        QCOMPARE(run->files.files.at("top.dat"), std::string("Rekordu nav!\r\n0\r\n"));
    }

    void qtsOwnTextsStayEnglish()
    {
        auto* box = new QLineEdit(Main());
        Start(40, 64);
        // The caller owns the menu that createStandardContextMenu() returns, so the unique_ptr
        // deletes it.
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            // Qt may append the shortcut after a tab, as in "&Copy\tCtrl+C". The part before the
            // tab is the text to compare.
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
        QVERIFY2(texts.contains(QStringLiteral("&Copy")), qPrintable(texts.join(QLatin1Char(','))));
    }
};

} // namespace tumsvaldis::ui::testing

QTEST_MAIN(tumsvaldis::ui::testing::EnglishWindowsTest)
#include "english_windows_test.moc"
