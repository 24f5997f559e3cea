// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, caught where Qt hands it to the accessibility bridge: a spoken
// notice after every move, the read-out, the crime options' places and offers, the arrest dialog
// by name with its read-out, the offer told once after an arrest, and the descriptions of the
// buttons without words.
#include "tests/support/career_position.h"
#include "tests/ui/window_test.h"
#include "ui/windows/about_box.h"
#include "ui/windows/arrest_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/profile_dialog.h"

#include <QAccessible>
#include <QRadioButton>

namespace tumsvaldis::ui::testing {

namespace {

// What was spoken: the name of every notification that appeared, in order.
QStringList heard;
// What a screen reader says of each control that got the focus: its name and description.
QStringList focused;

// Runs for the accessibility events Qt reports after initTestCase installs it, and sorts them into
// the two file-level lists the tests compare.
void Hear(QAccessibleEvent* event)
{
    QAccessibleInterface* object = event->accessibleInterface();
    // An event can arrive without an interface, and reading a name through null would crash the
    // whole run.
    if (object == nullptr) {
        return;
    }
    if (event->type() == QAccessible::Focus) {
        // Name and description are joined by one space, so a crime option is recorded as "Braukt
        // tramvajā bez biļetes 1 no 7". A control without a description leaves a trailing space.
        focused << object->text(QAccessible::Name) + QLatin1Char(' ')
                + object->text(QAccessible::Description);
    } else if (event->type() == QAccessible::ObjectShow && object->role() == QAccessible::Notification) {
        // Both the event type and the role are checked, so a window or dialog that merely appears
        // adds nothing here.
        heard << object->text(QAccessible::Name);
    }
}

// Builds the expected offer from the labels on screen at the moment of the call. Inside
// QTRY_COMPARE it is evaluated again on each try, so it follows a label that changes late. Because
// it repeats whatever the screen shows, tests that care about a rolled value also check it
// literally, such as "risks 25%".
QString OfferWords(QWidget* main)
{
    return QStringLiteral("piedāvājums: risks %1%, reitings %2, navars %3")
        .arg(Text(main, "lblRisk"), Text(main, "lblReit"), Text(main, "lblNav"));
}

// The control must exist: the interface of a null object is null, and it is used here without a
// check.
QString Description(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

} // namespace

// Each test queues the rolls the game will draw, acts on a real window and compares what Hear
// recorded. The rolls must be queued before the action that uses them. The lists are file-level
// because the update handler is a plain function and cannot reach the test object.
class SpokenGameTest : public WindowTest {
    Q_OBJECT

    [[nodiscard]] bool StartAndActivate(int secondRisk = 64)
    {
        // The name declared here hides the base's, so the call is qualified. The first value stays
        // 40; of the tests below, only the successful crime passes another second value, 30.
        return WindowTest::StartAndActivate(40, secondRisk);
    }
    // Commits the selected crime with a roll that ends in arrest and returns the dialog once it is
    // active, or null, so callers must check. The bribe is 100, so 99 opens the dialog with paying
    // ruled out and 100 opens it with paying possible.
    ArrestDialog* Arrest(int navars)
    {
        State().Navars.Set(navars);
        run->random.Queue({20});
        Click(Main(), "cmdGo");
        ArrestDialog* dialog = run->shell.frmMents();
        return QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
    }

private slots:
    // Qt reports to the accessibility bus once it has found and joined it, a moment after start.
    void initTestCase()
    {
        QAccessible::installUpdateHandler(Hear);
        // Until this holds, the lists could stay empty whatever the game says. A failure here
        // makes Qt Test skip the test functions.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 30000);
    }

    void init()
    {
        // The new run comes first and the clearing after it, so anything spoken while the runs are
        // exchanged is not counted against the coming test.
        NewRun();
        heard.clear();
        focused.clear();
    }

    void theGamesStartIsNoMoveAndSaysNothing()
    {
        QVERIFY(StartAndActivate());
        // Silence can only be checked after waiting, since a notice might still be on its way
        // right after the start.
        QVERIFY(WaitUntilSettled());
        QCOMPARE(heard, QStringList());
    }

    void aSelectionSaysTheDayAndTheNewOffer()
    {
        QVERIFY(StartAndActivate());
        run->random.Queue({25});

        Click(Main(), "optNoz3");

        // Comparing the whole list also proves that the move was told in a single notice.
        QTRY_COMPARE(heard, QStringList {QStringLiteral("Diena 2 no 150; %1.").arg(OfferWords(Main()))});
        QVERIFY(heard.front().contains(QStringLiteral("risks 25%")));
    }

    void aSuccessfulCrimeSaysWhatItPaidAndTheNewOffer()
    {
        QVERIFY(StartAndActivate(30));
        // The first roll, 100, lets the crime succeed; 70 is left for the offer that follows.
        run->random.Queue({100, 70});

        Click(Main(), "cmdGo");

        // Total and change are equal, 3 (+3) and 9 (+9), because the career starts with both at 0.
        QTRY_COMPARE(heard,
            QStringList {QStringLiteral("Diena 2 no 150, reitings 3 (+3), navars 9 (+9); %1.")
                             .arg(OfferWords(Main()))});
    }

    // The answer changes the card, and the offer is rolled a moment later: one sentence tells both,
    // in the main window that has come back.
    void aRefusedBribeIsToldOnceWithTheOfferRolledAfterIt()
    {
        QVERIFY(StartAndActivate());
        ArrestDialog* dialog = Arrest(0);
        QVERIFY(dialog != nullptr);
        run->random.Queue({77});

        Click(dialog, "cmdNo");

        QTRY_COMPARE(heard.size(), 1);
        // Refusing costs 3 days and 6 points: day 1 becomes 4 and the rating goes from 0 to -6.
        // The money did not change, so the sentence leaves it out.
        QCOMPARE(
            heard.front(), QStringLiteral("Diena 4 no 150, reitings -6 (-6); %1.").arg(OfferWords(Main())));
        QVERIFY(heard.front().contains(QStringLiteral("risks 77%")));
        QVERIFY(WaitUntilSettled());
        // The count is taken again after settling, to catch a second notice that comes later than
        // the first.
        QCOMPARE(heard.size(), 1);
    }

    void theSeasonsEndIsToldWhileItsOutcomeIsOnScreen()
    {
        QVERIFY(StartAndActivate());
        State().Diena.Set(150);
        QVERIFY(WaitUntilSettled());
        // Setting the day by hand may itself be spoken, so the list is emptied once that has
        // settled.
        heard.clear();
        run->random.Queue({100, 77});
        MessageSeen seen;
        QStringList heardWhileOpen;
        // The answer is arranged before the click that brings up the message. The function runs
        // while the box is still open and copies the list there; a notice spoken only after
        // closing would leave the copy empty and fail the size check below.
        AnswerNextMessage(QStringLiteral("Labi"), &seen, [&](QMessageBox* /*box*/) {
            QTRY_VERIFY(!heard.isEmpty());
            heardWhileOpen = heard;
        });

        Click(Main(), "cmdGo");

        QTRY_VERIFY(!seen.text.isEmpty());
        QCOMPARE(heardWhileOpen.size(), 1);
        QVERIFY2(heardWhileOpen.front().startsWith(QStringLiteral("Sezona beigusies, reitings 6 (+6)")),
            qPrintable(heardWhileOpen.front()));
    }

    void theReadOutKeySaysTheWholeBoard()
    {
        QVERIFY(StartAndActivate());

        QTest::keyClick(Main()->focusWidget(), Qt::Key_F2);

        // There is no waiting here: the read-out has to be spoken by the time the key click
        // returns.
        QCOMPARE(heard.size(), 1);
        // The long text is checked in three pieces: profile and scores at the start, the offer in
        // the middle, the leader at the end.
        QVERIFY2(heard.front().startsWith(
                     QStringLiteral("Vārds <Vards>, vecums <Vecums>, kļička <Klicka>; statuss "
                                    "Atmarozs, reitings 0, navars 0; Diena 1 no 150")),
            qPrintable(heard.front()));
        QVERIFY(heard.front().contains(QStringLiteral("; %1.").arg(OfferWords(Main()))));
        QVERIFY(heard.front().endsWith(QStringLiteral("Līderis: Rekordu nav!, reitings 0.")));
    }

    void theReadOutKeySaysTheBoardAgainWhenNothingChanged()
    {
        QVERIFY(StartAndActivate());

        QTest::keyClick(Main()->focusWidget(), Qt::Key_F2);
        QTest::keyClick(Main()->focusWidget(), Qt::Key_F2);

        // The second read-out has the same text as the first, so a notice that spoke only when its
        // text changed would fail here.
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard.at(1), heard.at(0));
    }

    // The notice stands after it was spoken, but no one sees it; it must not speak again when the
    // main window comes back from the arrest dialog.
    void aSpokenNoticeIsUnseenAndNotRepeatedWhenItsWindowComesBack()
    {
        QVERIFY(StartAndActivate());
        QTest::keyClick(Main()->focusWidget(), Qt::Key_F2);
        auto* notice = Main()->findChild<QWidget*>(QStringLiteral("spokenNotice"));
        QVERIFY(notice != nullptr);
        QCOMPARE(notice->size(), QSize(0, 0));

        // Hiding and showing the window stands in for the trip to the arrest dialog and back.
        Main()->hide();
        Main()->show();

        QCOMPARE(heard.size(), 1);
    }

    void eachCrimeOptionTellsItsPlaceAndTheSelectedOneItsOffer()
    {
        QVERIFY(StartAndActivate());

        // Places count from 1 while the option names count from 0, so optNoz0 is "1 no 7". It is
        // selected at the start and therefore carries the offer.
        QCOMPARE(Description(Find(Main(), "optNoz0")), QStringLiteral("1 no 7; %1").arg(OfferWords(Main())));
        QCOMPARE(Description(Find(Main(), "optNoz3")), QStringLiteral("4 no 7"));
        QCOMPARE(Description(Find(Main(), "optNoz6")), QStringLiteral("7 no 7"));

        run->random.Queue({25});
        Click(Main(), "optNoz3");
        QTRY_COMPARE(State().Selected.Get(), 3);
        // The offer has to leave the old option as well as reach the new one, or two crimes would
        // claim it.
        QCOMPARE(Description(Find(Main(), "optNoz0")), QStringLiteral("1 no 7"));
        QCOMPARE(Description(Find(Main(), "optNoz3")), QStringLiteral("4 no 7; %1").arg(OfferWords(Main())));
    }

    void theArrestDialogIsNamedAndTellsWhyPayingIsOut()
    {
        QVERIFY(StartAndActivate());
        ArrestDialog* dialog = Arrest(99);
        QVERIFY(dialog != nullptr);

        QCOMPARE(dialog->windowTitle(), QStringLiteral("Aizturēts"));
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name),
            QStringLiteral("Aizturēts"));
        const QString why = QStringLiteral("Samaksāt nevari: kukulis ir 100, bet tavs navars tikai 99.");
        // The focus starts on the refusal, whose description gives the reason, so the player hears
        // at once why paying is out.
        QCOMPARE(QApplication::focusWidget(), Find(dialog, "cmdNo"));
        QCOMPARE(Description(Find(dialog, "cmdNo")), why);
        QCOMPARE(Description(Find(dialog, "cmdYes")), why);
    }

    void theArrestDialogThatCanBePaidOffersPayingFirst()
    {
        QVERIFY(StartAndActivate());
        ArrestDialog* dialog = Arrest(100);
        QVERIFY(dialog != nullptr);

        QCOMPARE(QApplication::focusWidget(), Find(dialog, "cmdYes"));
        // These descriptions use the true minus sign "−", while the move notices write a plain
        // hyphen, as in "(-6)". The comparison tells the two apart.
        QCOMPARE(Description(Find(dialog, "cmdYes")), QStringLiteral("Samaksāt: navars −100"));
        QCOMPARE(Description(Find(dialog, "cmdNo")), QStringLiteral("Atteikties: reitings −6 un 3 dienas"));
    }

    void f2InTheArrestDialogReadsTheQuestionAndWhatEachAnswerCosts()
    {
        QVERIFY(StartAndActivate());
        ArrestDialog* dialog = Arrest(99);
        QVERIFY(dialog != nullptr);
        run->SettleKeys();
        heard.clear();

        QTest::keyClick(dialog->focusWidget(), Qt::Key_F2);

        // The order is the question, each button's words with its cost, then the reason. The cost
        // of paying is read even when it cannot be paid, although the button's own description
        // then holds only the reason.
        QCOMPARE(heard,
            QStringList {
                QStringLiteral("Vecais, tevi pieķēra! Lai atmāzētos tev ir jāmaksā 100 naudiņas. Vai "
                               "maksāsi? Atbildes: Jā sapiķošu — Samaksāt: navars −100; Fu*k off — "
                               "Atteikties: reitings −6 un 3 dienas. Samaksāt nevari: kukulis ir "
                               "100, bet tavs navars tikai 99.")});
    }

    // The crime that keeps the focus is spoken as the main window comes back, before the move's
    // notice with the offer rolled behind the dialog.
    void afterAnArrestFromTheCrimeListTheOfferIsToldOnce()
    {
        QVERIFY(StartAndActivate());
        Find(Main(), "optNoz0")->setFocus();
        run->random.Queue({20});
        // click() leaves the focus where it is, unlike a mouse press, so the crime option still
        // has it when the dialog opens.
        Find<QAbstractButton>(Main(), "cmdGo")->click();
        ArrestDialog* dialog = run->shell.frmMents();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Both lists are emptied only once the dialog is active, so the focus and speech of the
        // start do not count.
        heard.clear();
        focused.clear();
        run->random.Queue({77});

        Click(dialog, "cmdNo");

        QTRY_COMPARE(heard.size(), 1);
        QVERIFY(WaitUntilSettled());
        const QString offer = QStringLiteral("piedāvājums:");
        QCOMPARE(heard.size(), 1);
        QVERIFY(heard.front().contains(OfferWords(Main())));
        QVERIFY2(focused.filter(offer).isEmpty(), qPrintable(focused.join(QLatin1Char('|'))));
        // The focused crime is the selected one, whose description otherwise ends with the offer.
        // On the way back it must be spoken with its place alone, or the offer would be heard
        // twice.
        QVERIFY(focused.contains(QStringLiteral("Braukt tramvajā bez biļetes 1 no 7")));
    }

    void theButtonsWithoutWordsAndTheAboutBoxDescribeThemselves()
    {
        QVERIFY(StartAndActivate());
        QCOMPARE(Description(Find(Main(), "cmdHelp")), QStringLiteral("Palīgs (F1)"));

        run->shell.OpenAbout();
        QCOMPARE(Description(run->shell.frmPar()),
            QStringLiteral("Tumsvaldis " TUMSVALDIS_VERSION ", autors " TUMSVALDIS_AUTHOR_NAME));

        Click(Main(), "cmdNew");
        QVERIFY(!Description(Find(run->shell.frmUser(), "Command1")).isEmpty());
    }
};

} // namespace tumsvaldis::ui::testing

QTEST_MAIN(tumsvaldis::ui::testing::SpokenGameTest)
#include "spoken_game_test.moc"
