// SPDX-License-Identifier: GPL-3.0-or-later
// A player with the keyboard alone: browsing the crimes costs nothing, a held or a too quick
// access key never ends a season, the focus shows from the start and F1 opens the help.
#include "tests/support/career_position.h"
#include "tests/ui/window_test.h"
#include "ui/access/access_key_rule.h"
#include "ui/windows/arrest_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/profile_dialog.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOption>

#include <algorithm>
#include <chrono>
#include <utility>

namespace tumsvaldis::ui::testing {

namespace {

void PressAltJ(QWidget* target, bool autoRepeat = false)
{
    QTest::simulateEvent(target, true, Qt::Key_J, Qt::AltModifier, QStringLiteral("j"), autoRepeat);
    QTest::simulateEvent(target, false, Qt::Key_J, Qt::AltModifier, QStringLiteral("j"), autoRepeat);
}

// A key as the player presses it: down and up again.
struct KeyPress {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat = false;
};

const KeyPress kEnter {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
const KeyPress kSpace {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")};
const KeyPress kAltF {Qt::Key_F, Qt::AltModifier, QStringLiteral("f")};

void Press(QWidget* target, const KeyPress& press)
{
    QTest::simulateEvent(target, true, press.key, press.modifiers, press.text, press.autoRepeat);
    QTest::simulateEvent(target, false, press.key, press.modifiers, press.text, press.autoRepeat);
}

// The two presses of a player's quick double press.
constexpr std::chrono::milliseconds kDoublePressGap {120};

// An access key clicks its button as a mouse would, held down for a moment from the press: a press
// the window took shows at once as a button held down.
bool NoButtonIsDown(QWidget* window)
{
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    return std::none_of(
        buttons.begin(), buttons.end(), [](QAbstractButton* button) { return button->isDown(); });
}

// Whether the style draws the focus of this control now.
bool FocusIsDrawn(QWidget* control)
{
    QStyleOption option;
    option.initFrom(control);
    return option.state.testFlag(QStyle::State_HasFocus)
        && option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

} // namespace

class KeyboardPlayerTest : public WindowTest {
    Q_OBJECT

    QRadioButton* Option(int index) const
    {
        return Find<QRadioButton>(Main(), QStringLiteral("optNoz%1").arg(index).toLatin1());
    }
    [[nodiscard]] bool StartAndActivate() { return WindowTest::StartAndActivate(40, 64); }

private slots:
    void arrowKeysMoveTheFocusAlongTheCrimesWithoutSelecting_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("down") << 3 << int(Qt::Key_Down) << 4;
        QTest::newRow("right") << 3 << int(Qt::Key_Right) << 4;
        QTest::newRow("up") << 3 << int(Qt::Key_Up) << 2;
        QTest::newRow("left") << 3 << int(Qt::Key_Left) << 2;
        QTest::newRow("down from the last goes round to the first") << 6 << int(Qt::Key_Down) << 0;
        QTest::newRow("up from the first goes round to the last") << 0 << int(Qt::Key_Up) << 6;
    }

    void arrowKeysMoveTheFocusAlongTheCrimesWithoutSelecting()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QVERIFY(StartAndActivate());
        Option(from)->setFocus();
        const int draws = run->random.draws;

        QTest::keyClick(Option(from), static_cast<Qt::Key>(key));
        QCoreApplication::processEvents();

        QCOMPARE(QApplication::focusWidget(), Option(to));
        QVERIFY(Option(0)->isChecked());
        QCOMPARE(State().Selected.Get(), 0);
        QCOMPARE(State().Diena.Get(), 1);
        QCOMPARE(run->random.draws, draws);
    }

    void spaceSelectsTheFocusedCrimeWithItsRollAndDay()
    {
        QVERIFY(StartAndActivate());
        Option(0)->setFocus();
        QTest::keyClick(Option(0), Qt::Key_Down);
        QTest::keyClick(Option(1), Qt::Key_Down);
        run->random.Queue({25});
        run->SettleKeys();

        QTest::keyClick(Option(2), Qt::Key_Space);

        QTRY_COMPARE(State().Diena.Get(), 2);
        QCOMPARE(State().Selected.Get(), 2);
        QCOMPARE(State().Risk.Get(), 25);
        QVERIFY(Option(2)->isChecked());
        QCOMPARE(QApplication::focusWidget(), Option(2));
    }

    void aHeldAccessKeyFiresOnceAndNeverRepeats()
    {
        QVERIFY(StartAndActivate());
        run->SettleKeys();

        PressAltJ(Main()->focusWidget(), true);
        QCoreApplication::processEvents();
        QVERIFY(NoButtonIsDown(Main()));
        QVERIFY(run->shell.frmUser() == nullptr);

        PressAltJ(Main()->focusWidget());
        QTRY_VERIFY(run->shell.frmUser() != nullptr);
    }

    // The second of two quick presses on an answer reaches the main window that has just come back,
    // where Alt+J is "&Jauna spēle" and Enter presses the commit button that has the focus.
    void aQuickSecondPressOnAnAnswerActsOnlyOnceTheMainWindowHasSettled_data()
    {
        QTest::addColumn<KeyPress>("press");
        QTest::newRow("Alt+J") << KeyPress {Qt::Key_J, Qt::AltModifier, QStringLiteral("j")};
        QTest::newRow("Enter") << kEnter;
        QTest::newRow("Space") << kSpace;
    }

    void aQuickSecondPressOnAnAnswerActsOnlyOnceTheMainWindowHasSettled()
    {
        QFETCH(KeyPress, press);
        QVERIFY(StartAndActivate());
        State().Navars.Set(1000);
        // The arrest roll, the offer rolled once the main window is back, and a roll for a commit.
        run->random.Queue({20, 55, 90});
        auto* commit = Find<QPushButton>(Main(), "cmdGo");
        QTest::mouseClick(commit, Qt::LeftButton);
        ArrestDialog* dialog = run->shell.frmMents();
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // The player has heard the question: the dialog takes the answer.
        run->SettleKeys();

        Press(dialog->focusWidget(), press);
        QTRY_VERIFY(Main()->isActiveWindow());
        const int answeredOnDay = State().Diena.Get();
        QVERIFY(answeredOnDay > 1);
        QCOMPARE(QApplication::focusWidget(), commit);
        Press(commit, press);
        QCoreApplication::processEvents();

        QVERIFY(NoButtonIsDown(Main()));
        QCOMPARE(State().Diena.Get(), answeredOnDay);
        QVERIFY(run->shell.frmUser() == nullptr);
        QVERIFY(run->shell.frmMents() == nullptr);
        QVERIFY(Main()->isVisible());

        run->SettleKeys();
        PressAltJ(Main()->focusWidget());
        QTRY_VERIFY(run->shell.frmUser() != nullptr);
    }

    // The first press commits the crime, the second reaches the arrest dialog that has just opened,
    // where it would answer the question the player has not seen yet: pay when paying is possible.
    void aQuickSecondPressOnTheCommitButtonLeavesTheArrestQuestionWaiting_data()
    {
        QTest::addColumn<KeyPress>("press");
        QTest::newRow("Enter") << kEnter;
        QTest::newRow("Space") << kSpace;
    }

    void aQuickSecondPressOnTheCommitButtonLeavesTheArrestQuestionWaiting()
    {
        QFETCH(KeyPress, press);
        QVERIFY(StartAndActivate());
        State().Navars.Set(1000);
        // The arrest roll, and the offer rolled after an answer.
        run->random.Queue({20, 55});
        auto* commit = Find<QPushButton>(Main(), "cmdGo");
        commit->setFocus();
        run->SettleKeys();

        Press(commit, press);
        QTRY_VERIFY(run->shell.frmMents() != nullptr);
        ArrestDialog* dialog = run->shell.frmMents();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        run->keyTime += kDoublePressGap;
        Press(dialog->focusWidget(), press);
        QCoreApplication::processEvents();

        QVERIFY(NoButtonIsDown(dialog));
        QVERIFY(run->shell.frmMents() == dialog);
        QCOMPARE(State().Navars.Get(), 1000);
        QCOMPARE(State().Diena.Get(), 1);
    }

    // Every key that answers the dialog follows the access keys' rule, on a clock the test moves.
    void theArrestDialogTakesAnAnswerOnlyOnceItHasSettled_data()
    {
        QTest::addColumn<KeyPress>("press");
        QTest::addColumn<int>("sinceOpening");
        QTest::addColumn<bool>("answered");
        using std::chrono::milliseconds;
        const int settled = static_cast<int>(kSettleTime.count());
        const int doublePress = static_cast<int>(kDoublePressGap.count());
        for (const auto& [name, press] : {std::pair {"Enter", kEnter}, {"Space", kSpace}, {"Alt+F", kAltF}}) {
            QTest::addRow("%s at once", name) << press << 0 << false;
            QTest::addRow("%s 120 ms after opening", name) << press << doublePress << false;
            QTest::addRow("%s 1 ms before settling", name) << press << settled - 1 << false;
            QTest::addRow("%s 250 ms after opening", name) << press << settled << true;
            KeyPress held = press;
            held.autoRepeat = true;
            QTest::addRow("%s held down, long after", name) << held << 60000 << false;
        }
    }

    void theArrestDialogTakesAnAnswerOnlyOnceItHasSettled()
    {
        QFETCH(KeyPress, press);
        QFETCH(int, sinceOpening);
        QFETCH(bool, answered);
        Start(40, 64);
        std::chrono::milliseconds now {1000};
        ArrestDialog dialog(*run->shell.Game(), nullptr, [&now] { return now; });
        QSignalSpy refused(&dialog, &ArrestDialog::refuseRequested);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), Find(&dialog, "cmdNo"));

        now += std::chrono::milliseconds {sinceOpening};
        Press(dialog.focusWidget(), press);

        if (answered) {
            QTRY_COMPARE(refused.count(), 1);
        } else {
            QCoreApplication::processEvents();
            QVERIFY(NoButtonIsDown(&dialog));
            QCOMPARE(refused.count(), 0);
        }
    }

    void arrowKeysPassInTheMomentAfterTheWindowCameBack()
    {
        QVERIFY(StartAndActivate());
        Option(0)->setFocus();

        QTest::keyClick(Option(0), Qt::Key_Down);

        QCOMPARE(QApplication::focusWidget(), Option(1));
    }

    void f1OpensTheHelpAsTheQuestionMarkDoes()
    {
        QVERIFY(StartAndActivate());
        run->help.opening = HelpOpening::Opened;

        QTest::keyClick(Main()->focusWidget(), Qt::Key_F1);
        QCOMPARE(run->help.opened, 1);

        QTest::mouseClick(Find(Main(), "cmdHelp"), Qt::LeftButton);
        QCOMPARE(run->help.opened, 2);
    }

    void theFocusIsDrawnTheMomentTheMainWindowAppears()
    {
        QVERIFY(StartAndActivate());

        QCOMPARE(QApplication::focusWidget(), Option(0));
        QVERIFY(FocusIsDrawn(Option(0)));
    }

    void theFocusIsDrawnTheMomentTheArrestDialogAppears()
    {
        QVERIFY(StartAndActivate());
        run->random.Queue({20});
        QTest::mouseClick(Find(Main(), "cmdGo"), Qt::LeftButton);
        ArrestDialog* dialog = run->shell.frmMents();
        QVERIFY(QTest::qWaitForWindowActive(dialog));

        QCOMPARE(QApplication::focusWidget(), Find(dialog, "cmdNo"));
        QVERIFY(FocusIsDrawn(Find(dialog, "cmdNo")));
    }

    void theFocusIsDrawnTheMomentTheProfileDialogAppears()
    {
        QVERIFY(StartAndActivate());
        QTest::mouseClick(Find(Main(), "cmdNew"), Qt::LeftButton);
        ProfileDialog* dialog = run->shell.frmUser();
        QVERIFY(QTest::qWaitForWindowActive(dialog));

        QCOMPARE(QApplication::focusWidget(), Find(dialog, "txtName"));
        QVERIFY(FocusIsDrawn(Find(dialog, "txtName")));
    }
};

} // namespace tumsvaldis::ui::testing

QTEST_MAIN(tumsvaldis::ui::testing::KeyboardPlayerTest)
#include "keyboard_player_test.moc"
