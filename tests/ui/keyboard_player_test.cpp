// A player with the keyboard alone: browsing the crimes costs nothing, a held or a too quick
// access key never ends a season, the focus shows from the start and F1 opens the help.
#include "tests/support/career_position.h"
#include "ui/access/access_key_rule.h"
#include "ui/windows/arrest_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/profile_dialog.h"
#include "window_test.h"

#include <QRadioButton>
#include <QStyleOption>

namespace tumsvaldis::ui::testing {

namespace {

// Long enough after the main window came back for a press to be the player's own.
constexpr int kSettledMilliseconds = static_cast<int>(kSettleTime.count()) + 50;
// An access key clicks its button as a mouse would, pressed for a moment.
constexpr int kClickMilliseconds = 200;

// Sends a press and its release straight to the target. With autoRepeat set they look like those
// of a key held down.
void PressAltJ(QWidget* target, bool autoRepeat = false)
{
    QTest::simulateEvent(target, true, Qt::Key_J, Qt::AltModifier, QStringLiteral("j"), autoRepeat);
    QTest::simulateEvent(target, false, Qt::Key_J, Qt::AltModifier, QStringLiteral("j"), autoRepeat);
}

// Whether the style draws the focus of this control now.
bool FocusIsDrawn(QWidget* control)
{
    // The style option takes its state from the control. Having the focus is not enough: the
    // window must also be marked as used by keyboard, or many styles draw no focus frame.
    QStyleOption option;
    option.initFrom(control);
    return option.state.testFlag(QStyle::State_HasFocus)
        && option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

} // namespace

// Keys go to the widget that has the focus, as a player's would, and the tests then read the game
// state to see whether a move was made. Waits around the key presses matter, because access keys
// are judged by how soon after the window's return they come.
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
        // The seven options form a ring, so index 6 goes on to 0 and 0 goes back to 6.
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
        // Starting the game draws rolls of its own, so the count is taken only now.
        const int draws = run->random.draws;

        QTest::keyClick(Option(from), static_cast<Qt::Key>(key));
        QTest::qWait(20);

        QCOMPARE(QApplication::focusWidget(), Option(to));
        // The focus has moved but the first crime stays selected, the day stays 1 and nothing was
        // drawn: browsing is no move.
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
        // The second key goes to the option that the first one moved the focus to.
        QTest::keyClick(Option(1), Qt::Key_Down);
        run->random.Queue({25});

        QTest::keyClick(Option(2), Qt::Key_Space);

        // Unlike the arrows, the space bar makes a move: the day goes from 1 to 2 and the queued
        // 25 becomes the risk.
        QTRY_COMPARE(State().Diena.Get(), 2);
        QCOMPARE(State().Selected.Get(), 2);
        QCOMPARE(State().Risk.Get(), 25);
        QVERIFY(Option(2)->isChecked());
        QCOMPARE(QApplication::focusWidget(), Option(2));
    }

    void aHeldAccessKeyFiresOnceAndNeverRepeats()
    {
        QVERIFY(StartAndActivate());
        // Waiting first makes sure the press below is ignored for being a repeat and not for
        // coming too early.
        QTest::qWait(kSettledMilliseconds);

        PressAltJ(Main()->focusWidget(), true);
        // The button is clicked with a delay, so the test waits long enough for an unwanted click
        // to take effect before checking that no dialog opened.
        QTest::qWait(kClickMilliseconds);
        QVERIFY(run->shell.frmUser() == nullptr);

        // The same key without the repeat mark does open the dialog, which shows that the key
        // itself works.
        PressAltJ(Main()->focusWidget());
        QTRY_VERIFY(run->shell.frmUser() != nullptr);
    }

    // Alt+J pays the bribe; the second of two quick presses reaches the main window that has just
    // come back, where Alt+J is "&Jauna spēle".
    void aQuickSecondPressAfterTheBribeDoesNotStartANewGame()
    {
        QVERIFY(StartAndActivate());
        State().Navars.Set(1000);
        // The arrest roll, then the offer rolled once the main window is back.
        run->random.Queue({20, 55});
        QTest::mouseClick(Find(Main(), "cmdGo"), Qt::LeftButton);
        ArrestDialog* dialog = run->shell.frmMents();
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(dialog));

        PressAltJ(dialog->focusWidget());
        // The second press must follow the window's return at once; any added wait here would let
        // it count as the player's own.
        QTRY_VERIFY(Main()->isActiveWindow());
        PressAltJ(Main()->focusWidget());
        QTest::qWait(kClickMilliseconds);

        // The bribe was paid once, 1000 - 100 = 900, and the day moved from 1 to 2.
        QCOMPARE(State().Navars.Get(), 900);
        QCOMPARE(State().Diena.Get(), 2);
        QVERIFY(run->shell.frmUser() == nullptr);
        QVERIFY(Main()->isVisible());

        // After the settling time the same key starts a new game again, so the block is only a
        // short one.
        QTest::qWait(kSettledMilliseconds);
        PressAltJ(Main()->focusWidget());
        QTRY_VERIFY(run->shell.frmUser() != nullptr);
    }

    void keysWithoutAltPassInTheMomentAfterTheWindowCameBack()
    {
        QVERIFY(StartAndActivate());
        Option(0)->setFocus();

        // The arrow is sent without waiting out the settling time, which holds back access keys
        // only.
        QTest::keyClick(Option(0), Qt::Key_Down);

        QCOMPARE(QApplication::focusWidget(), Option(1));
    }

    void f1OpensTheHelpAsTheQuestionMarkDoes()
    {
        QVERIFY(StartAndActivate());
        run->help.viewerStarts = true;

        QTest::keyClick(Main()->focusWidget(), Qt::Key_F1);
        // The counter must rise by one for the key and by one for the button, so neither opens the
        // help twice.
        QCOMPARE(run->help.opened, 1);

        QTest::mouseClick(Find(Main(), "cmdHelp"), Qt::LeftButton);
        QCOMPARE(run->help.opened, 2);
    }

    void theFocusIsDrawnTheMomentTheMainWindowAppears()
    {
        QVERIFY(StartAndActivate());

        // Nothing was pressed before this check, so the frame must be there from the start and not
        // only after the first key.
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

        // The career starts without money, so the bribe cannot be paid and the focus lands on the
        // refusal. The dialog was reached by mouse, yet the focus must still be drawn.
        QCOMPARE(QApplication::focusWidget(), Find(dialog, "cmdNo"));
        QVERIFY(FocusIsDrawn(Find(dialog, "cmdNo")));
    }

    void theFocusIsDrawnTheMomentTheProfileDialogAppears()
    {
        QVERIFY(StartAndActivate());
        QTest::mouseClick(Find(Main(), "cmdNew"), Qt::LeftButton);
        ProfileDialog* dialog = run->shell.frmUser();
        QVERIFY(QTest::qWaitForWindowActive(dialog));

        // The first field of the profile takes the focus, so typing can begin without a Tab or a
        // click.
        QCOMPARE(QApplication::focusWidget(), Find(dialog, "txtName"));
        QVERIFY(FocusIsDrawn(Find(dialog, "txtName")));
    }
};

} // namespace tumsvaldis::ui::testing

QTEST_MAIN(tumsvaldis::ui::testing::KeyboardPlayerTest)
#include "keyboard_player_test.moc"
