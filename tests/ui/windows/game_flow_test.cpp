// SPDX-License-Identifier: GPL-3.0-or-later
#include "encodings/cp1257.h"
#include "tests/support/career_position.h"
#include "tests/ui/window_test.h"
#include "ui/windows/arrest_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/profile_dialog.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace tumsvaldis::ui::testing {

// Plays whole stretches of the game through its windows: offers, crimes, arrests, the end of a
// season, the leader record and the help button. Each test queues the random draws it needs,
// clicks the real buttons and reads the labels, the files held in memory and the count of program
// ends. Start() uses two draws, the second being the risk of the first offer, so later draws must
// be queued after it. Where an effect arrives through the event loop the QTRY macros wait for it;
// a plain QCOMPARE or QVERIFY demands it at once.
class GameFlowTest : public WindowTest {
    Q_OBJECT

    // Every text the main window shows.
    QStringList Shown() const
    {
        // Each text is paired with its label's object name, so two lists taken at different times
        // also differ when texts merely swap places.
        QStringList texts;
        for (const QLabel* label : Main()->findChildren<QLabel*>()) {
            texts << label->objectName() + QLatin1Char('=') + label->text();
        }
        return texts;
    }
    std::string LeaderFile() const
    {
        // A missing file reads as "none", which lets a test compare "nothing was written" like any
        // other content, where at() alone would throw.
        return run->files.files.count("top.dat") ? run->files.files.at("top.dat") : "none";
    }
    // Plays a fresh game to day 150 and commits a crime that succeeds and so wins the season,
    // answering the outcome message; the final roll of the turn draws 77.
    void WinTheSeason(
        MessageSeen* seen, const std::function<void(QMessageBox*)>& whileOpen = [](QMessageBox*) {})
    {
        // Risk 57 is worth a rating of 5, which beats the 0 of an empty record. That is why the
        // tests using this helper expect a leader record with 5 points.
        Start(40, 57);
        // Day 150 is the last one played. The turn's one day makes it 151, and that ends the
        // season.
        State().Diena.Set(150);
        // The 100 lets the crime succeed against risk 57; the 77 becomes the risk of the next
        // offer, which is rolled although the season is over.
        run->random.Queue({100, 77});
        AnswerNextMessage(QStringLiteral("Labi"), seen, whileOpen);
        Click(Main(), "cmdGo");
    }
    // Arrests the player of a fresh game with this money, whose offer has risk 90.
    void Arrest(int navars = 0)
    {
        // The money is set after Start(), on the game that Start() has just created, and before
        // the click, so that the dialog opens knowing whether the player can pay.
        Start(40, 90);
        State().Navars.Set(navars);
        run->random.Queue({20});
        Click(Main(), "cmdGo");
        QVERIFY(run->shell.frmMents() != nullptr);
    }

private slots:
    void aFreshWindowShowsDayOneAndARolledOffer()
    {
        Start(40, 64);

        QVERIFY(Main()->isVisible());
        QCOMPARE(Text(Main(), "lblDiena"), QStringLiteral("Diena 1 no 150"));
        QCOMPARE(Text(Main(), "lblReitings"), QStringLiteral("0"));
        QCOMPARE(Text(Main(), "lblNavars"), QStringLiteral("0"));
        QCOMPARE(Text(Main(), "lblRisk"), QStringLiteral("64"));
        // The offered rating is a tenth of the risk without its fraction: 64 gives 6, as 57 gives
        // 5 and 90 gives 9 in other tests.
        QCOMPARE(Text(Main(), "lblReit"), QStringLiteral("6"));
        QCOMPARE(Text(Main(), "lblNav"), QStringLiteral("38"));
        QCOMPARE(Text(Main(), "lblStatuss"), QStringLiteral("Atmarozs"));
        QVERIFY(Find<QRadioButton>(Main(), "optNoz0")->isChecked());
        // Without a profile the labels keep these placeholders, and "<Klicka>" is what a win by
        // such a player puts into the leader record.
        QCOMPARE(Text(Main(), "lblVards"), QStringLiteral("<Vards>"));
        QCOMPARE(Text(Main(), "lblVecums"), QStringLiteral("<Vecums>"));
        QCOMPARE(Text(Main(), "lblKlicka"), QStringLiteral("<Klicka>"));
        QCOMPARE(Text(Main(), "lblBoss"), QStringLiteral("Rekordu nav!"));
        QCOMPARE(Text(Main(), "lblPunkti"), QStringLiteral("0"));
        const QDate today = QDate::currentDate();
        const QLocale locale = QLocale::system();
        // Month and weekday are named by the system locale, not by the game's own texts, so the
        // expected line is put together from the same source instead of being fixed.
        QCOMPARE(Text(Main(), "lblDate"),
            QStringLiteral("%1. %2 - %3")
                .arg(today.day())
                .arg(locale.monthName(today.month()), locale.dayName(today.dayOfWeek())));
    }

    void theCrimeOptionsShowTheFirstRanksCatalogueBlock()
    {
        Start(40, 64);

        for (int index = 0; index < 7; ++index) {
            const QString name = QStringLiteral("optNoz%1").arg(index);
            // The options count from 0 and the first block of the catalogue from 1, so optNoz0
            // shows entry 1 and optNoz6 entry 7.
            QCOMPARE(Find<QRadioButton>(Main(), name.toLatin1())->text(),
                QString::fromStdString(State().Crimes.Get().at(index + 1)));
        }
        // Two empty texts would also be equal, so the last option is checked to hold a real one.
        QVERIFY(!Find<QRadioButton>(Main(), "optNoz6")->text().isEmpty());
    }

    void selectingACrimeCostsADayButReselectingItDoesNot()
    {
        Start(40, 64);
        // One draw is enough: selecting another crime rolls a new offer, here with risk 25,
        // without any roll for success or arrest.
        run->random.Queue({25});

        Click(Main(), "optNoz3");
        QTRY_COMPARE(Text(Main(), "lblDiena"), QStringLiteral("Diena 2 no 150"));
        QCOMPARE(Text(Main(), "lblRisk"), QStringLiteral("25"));

        Click(Main(), "optNoz3");
        // Gives a turn that was wrongly queued by the second click the chance to run before the
        // day is read again.
        QCoreApplication::processEvents();
        QCOMPARE(Text(Main(), "lblDiena"), QStringLiteral("Diena 2 no 150"));
        // Two draws at the start and one for the selection; the repeated click on the same option
        // added none.
        QCOMPARE(run->random.draws, 3);
    }

    void theFocusFollowsASelectionMadeWithoutIt()
    {
        Start(40, 64);
        run->random.Queue({25});
        QApplication::setActiveWindow(Main());
        // focusWidget() names a widget only while a window of the program is active, so the test
        // waits for that before it sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(Main()));
        Find(Main(), "optNoz0")->setFocus();

        // toggle() checks the button without a mouse press or key, so Qt itself does not move the
        // focus; the window has to do it.
        Find<QRadioButton>(Main(), "optNoz5")->toggle();

        QTRY_COMPARE(Text(Main(), "lblDiena"), QStringLiteral("Diena 2 no 150"));
        QCOMPARE(QApplication::focusWidget(), Find(Main(), "optNoz5"));
    }

    void aSuccessfulCrimePaysTheOfferAndRollsANewOne()
    {
        Start(40, 30);
        // The 100 is the roll of the crime and the 70 the risk of the offer that follows it.
        run->random.Queue({100, 70});

        Click(Main(), "cmdGo");

        // The offer with risk 30 pays a rating of 3 and 9 in money, and the turn costs one day.
        QCOMPARE(Text(Main(), "lblReitings"), QStringLiteral("3"));
        QCOMPARE(Text(Main(), "lblNavars"), QStringLiteral("9"));
        QCOMPARE(Text(Main(), "lblDiena"), QStringLiteral("Diena 2 no 150"));
        QCOMPARE(Text(Main(), "lblRisk"), QStringLiteral("70"));
    }

    void anArrestHidesTheGameAndAsksForTheBribe()
    {
        // The player has no money, so the bribe of 100 cannot be paid and only the refusal is
        // enabled.
        Arrest();

        ArrestDialog* dialog = run->shell.frmMents();
        QVERIFY(!Main()->isVisible());
        QVERIFY(dialog->isVisible());
        QCOMPARE(Text(dialog, "lblText"),
            QStringLiteral("Vecais, tevi pieķēra! Lai atmāzētos tev ir jāmaksā 100 naudiņas. Vai maksāsi?"));
        QVERIFY(!Find(dialog, "cmdYes")->isEnabled());
        QVERIFY(Find(dialog, "cmdNo")->isEnabled());
        // The turn is still open while the dialog waits: the old offer stands and no day has
        // passed until the player answers.
        QCOMPARE(Text(Main(), "lblRisk"), QStringLiteral("90"));
        QCOMPARE(Text(Main(), "lblDiena"), QStringLiteral("Diena 1 no 150"));
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(dialog);
        QCOMPARE(heard->role(), QAccessible::Dialog);
        // The question is spoken from its label; the description adds what the answers cost.
        QCOMPARE(heard->text(QAccessible::Description),
            QStringLiteral("Samaksāt: navars −100. Atteikties: reitings −9 un 3 dienas."));
    }

    void theArrestDialogIgnoresACloseRequestAndEscape()
    {
        Arrest();
        ArrestDialog* dialog = run->shell.frmMents();

        dialog->close();
        // Escape would normally reject a QDialog, and the close request would hide it. Either
        // would leave the hidden game without an answer to go on from.
        QTest::keyClick(dialog, Qt::Key_Escape);

        QVERIFY(dialog->isVisible());
        // The shell must also still hold the same dialog, not a new one opened in its place.
        QCOMPARE(run->shell.frmMents(), dialog);
    }

    void payingBringsTheGameBackAndRollsOnceAfterwards()
    {
        Arrest(150);
        QVERIFY(Find(run->shell.frmMents(), "cmdYes")->isEnabled());
        run->random.Queue({33});

        Click(run->shell.frmMents(), "cmdYes");

        QVERIFY(Main()->isVisible());
        QVERIFY(run->shell.frmMents() == nullptr);
        // 150 less the bribe of 100 leaves 50, and paying costs one day.
        QCOMPARE(Text(Main(), "lblNavars"), QStringLiteral("50"));
        QCOMPARE(Text(Main(), "lblDiena"), QStringLiteral("Diena 2 no 150"));
        // Right after the click the old offer is still shown. The new one comes later through the
        // event loop, so this check has to stay ahead of the waiting one below.
        QCOMPARE(Text(Main(), "lblRisk"), QStringLiteral("90"));
        QTRY_COMPARE(Text(Main(), "lblRisk"), QStringLiteral("33"));
        // Counted once the new offer is on screen; any further draw before the window settles
        // would be a second roll for the same answer.
        const int draws = run->random.draws;
        QVERIFY(WaitUntilSettled());
        QCOMPARE(run->random.draws, draws);
    }

    void refusingCostsTheOfferedRatingAndThreeDays()
    {
        Arrest();
        run->random.Queue({44});

        Click(run->shell.frmMents(), "cmdNo");

        QVERIFY(Main()->isVisible());
        // The refused offer had risk 90 and so a rating of 9, taken from 0. Three days on from day
        // 1 is day 4.
        QCOMPARE(Text(Main(), "lblReitings"), QStringLiteral("-9"));
        QCOMPARE(Text(Main(), "lblDiena"), QStringLiteral("Diena 4 no 150"));
        QTRY_COMPARE(Text(Main(), "lblRisk"), QStringLiteral("44"));
    }

    void aCrimeEndingTheSeasonTellsTheOutcomeThenHandsOverToTheProfileDialog()
    {
        MessageSeen seen;
        bool gameShownDuringMessage = false;

        // The callback runs while the message is still open, which is the moment to see whether
        // the game is behind it.
        WinTheSeason(&seen, [&](QMessageBox*) { gameShownDuringMessage = Main()->isVisible(); });

        QCOMPARE(seen.title, QStringLiteral("Jauns līderis"));
        QCOMPARE(seen.text, QStringLiteral("Vecais... Tu esi labākais!"));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, QStringList {QStringLiteral("Labi")});
        QVERIFY(gameShownDuringMessage);
        QVERIFY(run->shell.frmUser()->isVisible());
        // The finished game is hidden but not yet destroyed, so its labels can still be read here.
        QVERIFY(Main() != nullptr);
        QVERIFY(!Main()->isVisible());
        QCOMPARE(Text(Main(), "lblDiena"), QStringLiteral("Diena 151 no 150"));
        QCOMPARE(Text(Main(), "lblRisk"), QStringLiteral("77"));
        QCOMPARE(Text(Main(), "lblBoss"), QStringLiteral("<Klicka>"));
        // The new leader is already on screen but not in the file; the record is written when the
        // finished game goes.
        QCOMPARE(LeaderFile(), std::string("none"));

        QTRY_VERIFY(Main() == nullptr);
        QCOMPARE(LeaderFile(), std::string("<Klicka>\r\n5\r\n"));
        // The profile dialog is still open for the next game, so the end of this one must not end
        // the program.
        QCOMPARE(run->ends, 0);
    }

    // The profile dialog's Timer1 ends the finished game 100 ms after the dialog loads: not before
    // (a coarse timer may come 5 % early), and not long after, however busy the machine.
    void theFinishedGameEndsAHundredMillisecondsAfterTheProfileDialogLoads()
    {
        QElapsedTimer sinceLoad;
        MessageSeen seen;
        // The dialog loads as soon as the outcome's message box is answered.
        WinTheSeason(&seen, [&](QMessageBox*) { sinceLoad.start(); });
        // Stays -1 until the game is destroyed, so the wait below can tell "not yet" from a time
        // of 0 ms.
        qint64 tick = -1;
        // The context object of the connection. It is declared after tick and so destroyed before
        // it, which cuts the connection before the lambda could write to a variable that is gone.
        const QObject watch;
        connect(Main(), &QObject::destroyed, &watch, [&] { tick = sinceLoad.elapsed(); });

        QTRY_VERIFY_WITH_TIMEOUT(tick >= 0, 5000);

        // 95 is the 100 ms interval less the 5 % that a coarse timer may be early.
        QVERIFY2(tick >= 95, qPrintable(QString::number(tick)));
        QVERIFY2(tick < 1000, qPrintable(QString::number(tick)));
    }

    void aSelectionEndingTheSeasonTellsALoser()
    {
        // The record has to be in place before Start(), so that the new game has a leader to lose
        // to.
        WithLeaderFile("Vecais\r\n5\r\n");
        Start(40, 57);
        State().Diena.Set(150);
        // A selection also costs a day, so it takes day 150 to 151 and ends the season with a
        // rating of 0 against the leader's 5.
        run->random.Queue({25});
        MessageSeen seen;
        AnswerNextMessage(QStringLiteral("Labi"), &seen);

        Click(Main(), "optNoz2");

        QTRY_COMPARE(seen.title, QStringLiteral("Lūzeris"));
        QCOMPARE(seen.text, QStringLiteral("Nekā... Ir labāki ļautiņi par tevi!"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY(!Main()->isVisible());
        QVERIFY(run->shell.frmUser()->isVisible());
        QTRY_VERIFY(Main() == nullptr);
        // A loser leaves the record with its old name and points.
        QCOMPARE(LeaderFile(), std::string("Vecais\r\n5\r\n"));
    }

    void anAnswerEndingTheSeasonTellsWhileTheArrestDialogIsOpen_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("day");
        // Each row passes day 150: refusing takes three days, 148 to 151 and 150 to 153, and
        // paying takes one, 150 to 151.
        QTest::newRow("refusing on day 148") << QStringLiteral("cmdNo") << 148;
        QTest::newRow("refusing on day 150") << QStringLiteral("cmdNo") << 150;
        QTest::newRow("paying on day 150") << QStringLiteral("cmdYes") << 150;
    }

    void anAnswerEndingTheSeasonTellsWhileTheArrestDialogIsOpen()
    {
        QFETCH(QString, answer);
        QFETCH(int, day);
        // Exactly the bribe, which is enough for the paying row. There the rating stays 0, and 0
        // does not beat the 0 of an empty record, so that row is told "Lūzeris" like the others.
        Arrest(100);
        // Set only after the arrest, so the crime itself does not end the season and the answer
        // does.
        State().Diena.Set(day);
        ArrestDialog* dialog = run->shell.frmMents();
        MessageSeen seen;
        bool dialogShownDuringMessage = false;
        AnswerNextMessage(QStringLiteral("Labi"), &seen,
            [&](QMessageBox*) { dialogShownDuringMessage = dialog->isVisible(); });
        run->random.Queue({61});

        QTest::mouseClick(Find(dialog, answer.toLatin1()), Qt::LeftButton);

        QCOMPARE(seen.title, QStringLiteral("Lūzeris"));
        QVERIFY(dialogShownDuringMessage);
        QVERIFY(run->shell.frmMents() == nullptr);
        QVERIFY(run->shell.frmUser()->isVisible());
        QVERIFY(!Main()->isVisible());
        // The finished game still rolls its offer while hidden, before it is destroyed. The label
        // must be read first, because afterwards there is no window to read.
        QTRY_COMPARE(Text(Main(), "lblRisk"), QStringLiteral("61"));
        QTRY_VERIFY(Main() == nullptr);
    }

    void newGameSavesTheRecordAtOnceAndStartsTheNextGameWithTheProfile()
    {
        Start(40, 57);

        Click(Main(), "cmdNew");

        // Checked without waiting: a new game asked for by the player closes the old one inside
        // the click, unlike a season's end, which leaves it loaded for a moment.
        QVERIFY(Main() == nullptr);
        QCOMPARE(LeaderFile(), std::string("Rekordu nav!\r\n0\r\n"));
        ProfileDialog* dialog = run->shell.frmUser();
        QVERIFY(dialog->isVisible());
        Find<QLineEdit>(dialog, "txtName")->setText(QStringLiteral("Jānis"));
        Find<QLineEdit>(dialog, "txtAge")->setText(QStringLiteral("25"));
        Find<QLineEdit>(dialog, "txtNick")->setText(QStringLiteral("Žibens"));
        // The next game starts inside the click on cmdGo, so its two opening draws are queued
        // before it.
        run->random.Queue({40, 57});

        Click(dialog, "cmdGo");

        QVERIFY(Main()->isVisible());
        QVERIFY(run->shell.frmUser() == nullptr);
        QCOMPARE(Text(Main(), "lblVards"), QStringLiteral("Jānis"));
        QCOMPARE(Text(Main(), "lblVecums"), QStringLiteral("25"));
        QCOMPARE(Text(Main(), "lblKlicka"), QStringLiteral("Žibens"));
        QCOMPARE(Text(Main(), "lblDiena"), QStringLiteral("Diena 1 no 150"));
        // The profile is stored in code page 1257, where ā, ž and the like take one byte each,
        // while the literals here are UTF-8.
        QCOMPARE(run->files.files.at("user.dat"), EncodeCp1257("Jānis\r\n25\r\nŽibens\r\n"));
        QCOMPARE(run->ends, 0);
    }

    void theFinishedGameIsSavedFirstWhenTheProfileDialogIsLeftEarly_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Gatavs") << QStringLiteral("cmdGo");
        QTest::newRow("X") << QStringLiteral("Command1");
        // An empty name stands for closing the dialog without pressing a button.
        QTest::newRow("close box") << QString();
    }

    // Within the 100 ms after a season end the finished game is still loaded and hidden.
    void theFinishedGameIsSavedFirstWhenTheProfileDialogIsLeftEarly()
    {
        QFETCH(QString, way);
        MessageSeen seen;
        WinTheSeason(&seen);
        MainWindow* finished = Main();
        QVERIFY(finished != nullptr);
        ProfileDialog* dialog = run->shell.frmUser();
        for (const char* box : {"txtName", "txtAge", "txtNick"}) {
            // A value that name, age and nickname can all take, so cmdGo accepts the profile.
            Find<QLineEdit>(dialog, box)->setText(QStringLiteral("7"));
        }
        std::string leaderWhenLeaving;
        // Notes what the file holds at the moment the next game is announced. The check at the end
        // alone would also pass if the record were saved after that.
        connect(dialog, &ProfileDialog::newGameStarts, this, [&] { leaderWhenLeaving = LeaderFile(); });
        // The opening rolls of the next game, when there is one.
        run->random.Queue({40, 57});

        if (way.isEmpty()) {
            dialog->close();
        } else {
            QTest::mouseClick(Find(dialog, way.toLatin1()), Qt::LeftButton);
        }

        QCOMPARE(LeaderFile(), std::string("<Klicka>\r\n5\r\n"));
        if (way == QStringLiteral("cmdGo")) {
            QCOMPARE(leaderWhenLeaving, std::string("<Klicka>\r\n5\r\n"));
            QVERIFY(Main() != finished);
            QVERIFY(Main()->isVisible());
            QCOMPARE(Text(Main(), "lblDiena"), QStringLiteral("Diena 1 no 150"));
            // The next game already shows the new leader, which works only because the finished
            // one was saved before it started.
            QCOMPARE(Text(Main(), "lblBoss"), QStringLiteral("<Klicka>"));
            QCOMPARE(run->ends, 0);
        } else {
            QVERIFY(Main() == nullptr);
            // Leaving without a next game ends the program, and the finished game and the dialog
            // together must end it just once.
            QCOMPARE(run->ends, 1);
        }
    }

    void killerAnsweredYesWipesTheRecordOnScreenOnly()
    {
        WithLeaderFile("Vecais\r\n5\r\n");
        Start(40, 57);
        MessageSeen question;
        MessageSeen confirmation;
        bool questionStaysAfterEscapeAndCloseBox = false;
        // Escape and the close box are tried first, because the question accepts neither as an
        // answer; the helper presses "&Jā" after this callback.
        AnswerNextMessage(QStringLiteral("&Jā"), &question, [&](QMessageBox* box) {
            QTest::keyClick(box, Qt::Key_Escape);
            box->close();
            questionStaysAfterEscapeAndCloseBox = box->isVisible();
            // The confirmation opens before the outer click returns, so its answer has to be
            // arranged from in here, while the question is still up.
            AnswerNextMessage(QStringLiteral("Labi"), &confirmation);
        });

        Click(Main(), "cmdBest");

        QCOMPARE(question.title, QStringLiteral("Draudi līderim"));
        QCOMPARE(question.text, QStringLiteral("Vai novākt esošo līderi?"));
        QCOMPARE(question.icon, QMessageBox::NoIcon);
        QCOMPARE(question.buttons, (QStringList {QStringLiteral("&Jā"), QStringLiteral("&Nē")}));
        QCOMPARE(confirmation.title, QStringLiteral("Jauniņie, sarosās!"));
        QCOMPARE(confirmation.text, QStringLiteral("Bijušais līderis novākts..."));
        QCOMPARE(confirmation.icon, QMessageBox::Warning);
        QCOMPARE(Text(Main(), "lblBoss"), QStringLiteral("Rekordu nav!"));
        QCOMPARE(Text(Main(), "lblPunkti"), QStringLiteral("0"));
        // Answering yes clears the leader on screen; the file keeps the old one until the game
        // saves its record.
        QCOMPARE(LeaderFile(), std::string("Vecais\r\n5\r\n"));
    }

    void killerAnsweredNoChangesNothing()
    {
        WithLeaderFile("Vecais\r\n5\r\n");
        Start(40, 57);
        MessageSeen question;
        AnswerNextMessage(QStringLiteral("&Nē"), &question);

        Click(Main(), "cmdBest");

        QCOMPARE(question.title, QStringLiteral("Draudi līderim"));
        QCOMPARE(Text(Main(), "lblBoss"), QStringLiteral("Vecais"));
        QCOMPARE(Text(Main(), "lblPunkti"), QStringLiteral("5"));
    }

    void exitEndsAtOnceWritingNothing()
    {
        Start(40, 57);

        Click(Main(), "cmdExit");

        QCOMPARE(run->ends, 1);
        // This sets cmdExit apart from the close box, which writes the record even when it is
        // empty.
        QCOMPARE(LeaderFile(), std::string("none"));
    }

    void theCloseBoxSavesTheRecordAndEndsTheProgram()
    {
        Start(40, 57);

        Main()->close();

        QVERIFY(Main() == nullptr);
        QCOMPARE(LeaderFile(), std::string("Rekordu nav!\r\n0\r\n"));
        QCOMPARE(run->ends, 1);
    }

    void aRecordThatCannotBeSavedIsToldBeforeTheProgramEnds()
    {
        Start(40, 57);
        run->files.writesFail = SaveResult::NoPermission;
        MessageSeen seen;
        // Starts at -1, so that the 0 expected below proves the callback ran and the program had
        // not yet ended while the message was open.
        int endsWhileTold = -1;
        AnswerNextMessage(QStringLiteral("Labi"), &seen, [&](QMessageBox*) { endsWhileTold = run->ends; });

        Main()->close();

        QCOMPARE(seen.title, QStringLiteral("Saglabāšana neizdevās"));
        QCOMPARE(seen.text, QStringLiteral("Rekordu neizdevās saglabāt: nav atļaujas rakstīt šajā mapē."));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(endsWhileTold, 0);
        QCOMPARE(run->ends, 1);
    }

    // The failed save of the season is told before its outcome, while the finished game is on
    // screen: nothing that would end the game under the message is under way yet.
    void aSeasonThatCannotBeSavedIsToldBeforeItsOutcomeAndWaitsForItsAnswer()
    {
        // Only the season history fails to save; top.dat can still be written, as the last check
        // shows.
        run->files.fileWritesFail["vesture.csv"] = SaveResult::ReadOnlyFile;
        Start(40, 57);
        State().Diena.Set(150);
        run->random.Queue({100, 77});
        MessageSeen outcome;
        MessageSeen failure;
        bool toldBeforeTheOutcome = false;
        bool waitedWithTheGame = false;
        // Both answers are armed before the click and matched by title, so neither can take the
        // other's message whichever opens first.
        AnswerNextMessageTitled(
            QStringLiteral("Saglabāšana neizdevās"), QStringLiteral("Labi"), &failure, [&](QMessageBox* box) {
                toldBeforeTheOutcome = outcome.title.isEmpty() && Main()->isVisible();
                // The pointer turns null if the box is destroyed during the wait, so the check
                // below does not touch a deleted box.
                const QPointer<QMessageBox> told(box);
                // Three times the 100 ms after which a finished game is ended, so a timer already
                // running would show up as a lost box or window.
                QTest::qWait(300);
                waitedWithTheGame = !told.isNull() && told->isVisible() && Main() != nullptr;
            });
        AnswerNextMessageTitled(QStringLiteral("Jauns līderis"), QStringLiteral("Labi"), &outcome);
        Click(Main(), "cmdGo");

        QCOMPARE(failure.title, QStringLiteral("Saglabāšana neizdevās"));
        QCOMPARE(failure.text,
            QStringLiteral("Sezonu vēsturi neizdevās saglabāt: fails ir aizsargāts pret rakstīšanu."));
        QVERIFY(toldBeforeTheOutcome);
        QVERIFY(waitedWithTheGame);
        QCOMPARE(outcome.title, QStringLiteral("Jauns līderis"));
        QTRY_VERIFY(Main() == nullptr);
        QCOMPARE(LeaderFile(), std::string("<Klicka>\r\n5\r\n"));
    }

    void helpWithoutTheViewerTellsAnErrorAndChangesNothing()
    {
        Start(40, 57);
        const QStringList before = Shown();
        MessageSeen seen;
        AnswerNextMessage(QStringLiteral("Labi"), &seen);

        Click(Main(), "cmdHelp");

        QCOMPARE(seen.title, QStringLiteral("Kļūda"));
        QCOMPARE(seen.text, QStringLiteral("Kļūda atverot palīga failu!"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QStringList {QStringLiteral("Labi")});
        QCOMPARE(run->help.opened, 1);
        // Still the two draws of the start: asking for help costs no turn and rolls no offer.
        QCOMPARE(run->random.draws, 2);
        QCOMPARE(Shown(), before);
        QVERIFY(Main()->isVisible());
    }

    // A help file that could be anyone's is not opened, and the message says why.
    void helpRefusedForAStrangersFileSaysWhy()
    {
        Start(40, 57);
        run->help.opening = HelpOpening::StrangersFile;
        MessageSeen seen;
        AnswerNextMessage(QStringLiteral("Labi"), &seen);

        Click(Main(), "cmdHelp");

        QCOMPARE(seen.title, QStringLiteral("Kļūda"));
        QCOMPARE(seen.text,
            QStringLiteral(
                "Kļūda atverot palīga failu!\nPalīga fails tv.chm nav ne tavs, ne superlietotāja, un "
                "tā mapē var rakstīt arī citi."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(run->help.opened, 1);
        QVERIFY(Main()->isVisible());
    }

    void helpInAViewerShowsNoMessage()
    {
        Start(40, 57);
        const QStringList before = Shown();
        run->help.opening = HelpOpening::Opened;
        MessageSeen seen;
        // Nothing is expected, but the watcher is armed so that an unwanted message would be
        // answered and noted instead of blocking the test.
        const QPointer<QTimer> watch = AnswerNextMessage(QStringLiteral("Labi"), &seen);

        Click(Main(), "cmdHelp");
        // The watcher is still waiting and would catch a later message. If it has already gone,
        // the QPointer is null and the delete does nothing.
        delete watch;

        QCOMPARE(seen.title, QString());
        QCOMPARE(run->help.opened, 1);
        QCOMPARE(run->random.draws, 2);
        QCOMPARE(Shown(), before);
    }

    void enterPressesOnlyTheFocusedButtonAndEscapeNothing()
    {
        QVERIFY(StartAndActivate(40, 57));
        // The player's own presses, not a second one meant for a window that was there before.
        run->SettleKeys();
        QTest::keyClick(Main(), Qt::Key_Escape);
        // Return on a radio button must not act as a default button's press would: had it
        // committed the crime, the draws would no longer be 2.
        QTest::keyClick(Find(Main(), "optNoz0"), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(run->random.draws, 2);
        QVERIFY(Main()->isVisible());

        // Queued only now, after the keys that must do nothing. The 100 lets the crime succeed and
        // the 50 is the next offer's risk.
        run->random.Queue({100, 50});
        QTest::keyClick(Find(Main(), "cmdGo"), Qt::Key_Return);

        QTRY_COMPARE(Text(Main(), "lblDiena"), QStringLiteral("Diena 2 no 150"));
    }

private:
    // Kept out of the private slots, which QtTest would treat as tests. It replaces any earlier
    // record and takes the raw bytes, line ends included.
    void WithLeaderFile(const std::string& bytes) { run->files.files["top.dat"] = bytes; }
};

} // namespace tumsvaldis::ui::testing

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tumsvaldis::ui::testing::GameFlowTest)
#include "game_flow_test.moc"
