// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows tell a player beyond what the board shows: what each answer to the arrest
// question costs, why a button is grey, how the game works, and each thing a screen reader speaks
// said once. What is spoken is taken from Qt's accessibility interfaces, as a screen reader takes it.
#include "tests/support/career_position.h"
#include "tests/ui/window_test.h"
#include "ui/access/spoken_notice.h"
#include "ui/windows/arrest_dialog.h"
#include "ui/windows/main_window.h"

#include <QAccessible>
#include <QPushButton>
#include <QRadioButton>

namespace tumsvaldis::ui::testing {

namespace {

const QString kQuestion
    = QStringLiteral("Vecais, tevi pieķēra! Lai atmāzētos tev ir jāmaksā 100 naudiņas. Vai maksāsi?");
const QString kPayCost = QStringLiteral("Samaksāt: navars −100");
const QString kRefusalCost = QStringLiteral("Atteikties: reitings −8 un 3 dienas");
const QString kPayRefused = QStringLiteral("Samaksāt nevari: kukulis ir 100, bet tavs navars tikai 99.");
const QString kAnswers = QStringLiteral("Atbildes: Jā sapiķošu — Samaksāt: navars −100; "
                                        "Fu*k off — Atteikties: reitings −8 un 3 dienas.");

QString Description(const QWidget* control)
{
    return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))
        ->text(QAccessible::Description);
}

void AddLabelTexts(QAccessibleInterface* object, QStringList& words)
{
    for (int index = 0; index < object->childCount(); ++index) {
        QAccessibleInterface* child = object->child(index);
        if (child->role() == QAccessible::StaticText) {
            words << child->text(QAccessible::Name);
        }
        AddLabelTexts(child, words);
    }
}

QString Spoken(QStringList words)
{
    words.removeAll(QString());
    return words.join(QLatin1Char(' '));
}

// A window as a screen reader (Orca 43) speaks it when it comes to the front: its title, for a
// dialog the texts of its labels, and its description.
QString WindowWords(QWidget* window)
{
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(window);
    QStringList words {object->text(QAccessible::Name)};
    if (object->role() == QAccessible::Dialog) {
        AddLabelTexts(object, words);
    }
    words << object->text(QAccessible::Description);
    return Spoken(words);
}

// A control as a screen reader speaks it when it gets the focus: its name and its description.
QString ControlWords(QWidget* control)
{
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(control);
    return Spoken({object->text(QAccessible::Name), object->text(QAccessible::Description)});
}

// What a screen reader says as the windows decide it: each window that comes to the front, each
// control that gets the focus and each notice that appears, in order.
class Ears final : public QObject {
public:
    Ears()
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
            if (now != nullptr) {
                heard << ControlWords(now);
            }
        });
    }

    QStringList heard;

    // How often these words were said, within anything said.
    qsizetype Times(const QString& words) const
    {
        qsizetype times = 0;
        for (const QString& said : heard) {
            times += said.count(words);
        }
        return times;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowActivate && widget != nullptr && widget->isWindow()) {
            heard << WindowWords(widget);
        } else if (event->type() == QEvent::Show && qobject_cast<SpokenNotice*>(watched) != nullptr) {
            heard << widget->accessibleName();
        }
        return false;
    }
};

} // namespace

class PlayerHintsTest : public WindowTest {
    Q_OBJECT

    // Arrested with this money and an offer of this rating on the table; the ears hear from the
    // commit on. The commit leaves the focus where it was.
    ArrestDialog* Arrest(int navars, Ears& ears, int reit = 8)
    {
        State().Navars.Set(navars);
        State().Reit.Set(reit);
        // The announcer tells the changed board before the crime is committed.
        if (!WaitUntilSettled()) {
            return nullptr;
        }
        ears.heard.clear();
        run->random.Queue({20});
        Find<QPushButton>(Main(), "cmdGo")->click();
        ArrestDialog* dialog = run->shell.frmMents();
        return dialog != nullptr && QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
    }

    // The arrest dialog once it has settled, with nothing heard since.
    ArrestDialog* SettledArrest(int navars, Ears& ears)
    {
        ArrestDialog* dialog = Arrest(navars, ears);
        if (dialog != nullptr) {
            run->SettleKeys();
            ears.heard.clear();
        }
        return dialog;
    }

private slots:
    void theAnswersTellWhatTheyCost_data()
    {
        QTest::addColumn<int>("navars");
        QTest::addColumn<QString>("payTooltip");
        QTest::newRow("paying is out") << 99 << kPayCost + QLatin1Char('\n') + kPayRefused;
        QTest::newRow("paying is possible") << 100 << kPayCost;
    }

    void theAnswersTellWhatTheyCost()
    {
        QFETCH(int, navars);
        QFETCH(QString, payTooltip);
        QVERIFY(StartAndActivate(40, 64));
        Ears ears;

        ArrestDialog* dialog = Arrest(navars, ears);
        QVERIFY(dialog != nullptr);

        QCOMPARE(Description(dialog), kPayCost + QStringLiteral(". ") + kRefusalCost + QLatin1Char('.'));
        QCOMPARE(Find(dialog, "cmdYes")->toolTip(), payTooltip);
        QCOMPARE(Find(dialog, "cmdNo")->toolTip(), kRefusalCost);
        QCOMPARE(TooltipShownOver(Find(dialog, "cmdYes")), payTooltip);
    }

    void theBribeAndTheDaysComeFromTheGame()
    {
        QVERIFY(StartAndActivate(40, 64));
        run->random.Queue({50});
        State().Level.Set(3);
        Ears ears;

        ArrestDialog* dialog = Arrest(1000, ears, 15);
        QVERIFY(dialog != nullptr);

        QCOMPARE(Find(dialog, "cmdYes")->toolTip(), QStringLiteral("Samaksāt: navars −300"));
        QCOMPARE(Find(dialog, "cmdNo")->toolTip(), QStringLiteral("Atteikties: reitings −15 un 3 dienas"));
    }

    void theArrestQuestionIsSpokenOnceAsTheDialogOpens()
    {
        QVERIFY(StartAndActivate(40, 64));
        Ears ears;

        ArrestDialog* dialog = Arrest(99, ears);
        QVERIFY(dialog != nullptr);
        QTRY_VERIFY(ears.Times(QStringLiteral("Fu*k off")) > 0);
        QVERIFY(WaitUntilSettled());

        QCOMPARE(ears.heard,
            QStringList({QStringLiteral("Aizturēts %1 %2. %3.").arg(kQuestion, kPayCost, kRefusalCost),
                QStringLiteral("Fu*k off %1").arg(kPayRefused)}));
        QCOMPARE(ears.Times(kQuestion), 1);
    }

    // Behind the arrest dialog the board rolled a new offer; the crime that has the focus as the
    // main window comes back and the move's notice would both say it.
    void afterAnArrestTheNewOfferIsSpokenOnce_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("notice");
        const QString offer = QStringLiteral("piedāvājums: risks 77%, reitings 7, navars 53.");
        for (const char* focus : {"optNoz0", "cmdGo"}) {
            QTest::addRow("focus on %s, paid", focus)
                << focus << "cmdYes" << QStringLiteral("Diena 2 no 150, navars 900 (-100); %1").arg(offer);
            QTest::addRow("focus on %s, refused", focus)
                << focus << "cmdNo" << QStringLiteral("Diena 4 no 150, reitings -8 (-8); %1").arg(offer);
        }
    }

    void afterAnArrestTheNewOfferIsSpokenOnce()
    {
        QFETCH(QString, focus);
        QFETCH(QString, answer);
        QFETCH(QString, notice);
        QVERIFY(StartAndActivate(40, 64));
        Find(Main(), focus.toLatin1())->setFocus();
        Ears ears;
        ArrestDialog* dialog = Arrest(1000, ears);
        QVERIFY(dialog != nullptr);
        ears.heard.clear();
        run->random.Queue({77});

        Find<QPushButton>(dialog, answer.toLatin1())->click();

        QTRY_VERIFY(ears.heard.contains(notice));
        QVERIFY(WaitUntilSettled());
        QVERIFY2(
            ears.Times(QStringLiteral("piedāvājums:")) == 1, qPrintable(ears.heard.join(QLatin1Char('|'))));
        QCOMPARE(QApplication::focusWidget(), Find(Main(), focus.toLatin1()));
        QCOMPARE(Description(Find(Main(), "optNoz0")), QStringLiteral("1 no 7"));

        // The player goes to the list again: the selected crime tells its offer.
        Find(Main(), "optNoz3")->setFocus(Qt::TabFocusReason);
        QCOMPARE(Description(Find(Main(), "optNoz0")),
            QStringLiteral("1 no 7; piedāvājums: risks 77%, reitings 7, navars 53"));
    }

    void f2InTheArrestDialogReadsTheQuestionAndBothAnswersWithTheirCosts_data()
    {
        QTest::addColumn<int>("navars");
        QTest::addColumn<QString>("readOut");
        QTest::newRow("paying is out")
            << 99 << QStringLiteral("%1 %2 %3").arg(kQuestion, kAnswers, kPayRefused);
        QTest::newRow("paying is possible") << 100 << QStringLiteral("%1 %2").arg(kQuestion, kAnswers);
    }

    void f2InTheArrestDialogReadsTheQuestionAndBothAnswersWithTheirCosts()
    {
        QFETCH(int, navars);
        QFETCH(QString, readOut);
        QVERIFY(StartAndActivate(40, 64));
        Ears ears;
        ArrestDialog* dialog = SettledArrest(navars, ears);
        QVERIFY(dialog != nullptr);

        QTest::keyClick(dialog->focusWidget(), Qt::Key_F2);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_F2);

        QCOMPARE(ears.heard, QStringList({readOut, readOut}));
        QVERIFY(run->shell.frmMents() == dialog);
    }

    void tabInTheArrestDialogNeverSaysNothing_data()
    {
        QTest::addColumn<int>("navars");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("one answer: the read-out")
            << 99 << QStringList {QStringLiteral("%1 %2 %3").arg(kQuestion, kAnswers, kPayRefused)};
        QTest::newRow("two answers: the other one with its cost")
            << 100 << QStringList {QStringLiteral("Fu*k off %1").arg(kRefusalCost)};
    }

    void tabInTheArrestDialogNeverSaysNothing()
    {
        QFETCH(int, navars);
        QFETCH(QStringList, heard);
        QVERIFY(StartAndActivate(40, 64));
        Ears ears;
        ArrestDialog* dialog = SettledArrest(navars, ears);
        QVERIFY(dialog != nullptr);

        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);

        QCOMPARE(ears.heard, heard);
    }

    void theBoardExplainsTheGame()
    {
        QVERIFY(StartAndActivate(40, 64));

        const QString sharedOffer
            = QStringLiteral("Visiem septiņiem noziegumiem ir viens piedāvājums; cita "
                             "nozieguma izvēle dod jaunu piedāvājumu un maksā vienu dienu.");
        for (QRadioButton* option : Main()->findChildren<QRadioButton*>()) {
            QCOMPARE(option->toolTip(), sharedOffer);
        }
        const QString risk = QStringLiteral(
            "Risks ir iespēja tikt pieķertam: augsts risks nozīmē, ka arests ir ļoti ticams.");
        for (const char* label : {"Label2", "lblReit", "Label3", "lblRisk", "Label1", "lblNav"}) {
            QCOMPARE(Find(Main(), label)->toolTip(), risk);
        }
        const QString commit = QStringLiteral("Izdara izvēlēto noziegumu par šo piedāvājumu; ja risks ir "
                                              "augsts, labāk izvēlies citu noziegumu.");
        QCOMPARE(Find(Main(), "cmdGo")->toolTip(), commit);
        QCOMPARE(Description(Find(Main(), "cmdGo")), commit);
        QCOMPARE(TooltipShownOver(Find(Main(), "lblRisk")), risk);
    }

    // Told as the main window first comes to the front; not with a move, nor each time the window
    // comes back from the arrest dialog.
    void theMainWindowTellsTheGoalAndTheKeysOnceAtTheStart()
    {
        const QString goal = QStringLiteral(
            "Mērķis: 150 dienu sezonā ar noziegumiem krāt reitingu, kāpt rangos līdz Tumsvaldim un pārspēt "
            "līderi. Taustiņi: F1 — palīgs, F2 — nolasīt visu, F3 — sezonu vēsture, Alt+I — izdarīt "
            "izvēlēto noziegumu.");
        Ears ears;

        QVERIFY(StartAndActivate(40, 64));
        QCOMPARE(Description(Main()), goal);
        QCOMPARE(ears.heard.value(0), QStringLiteral("Tumsvaldis %1").arg(goal));
        run->random.Queue({25});
        Click(Main(), "optNoz3");
        QTRY_VERIFY(ears.Times(QStringLiteral("Diena 2 no 150")) > 0);
        ArrestDialog* dialog = Arrest(0, ears);
        QVERIFY(dialog != nullptr);
        run->random.Queue({77});
        Click(dialog, "cmdNo");
        QTRY_VERIFY(ears.Times(QStringLiteral("Diena 5 no 150")) > 0);

        QVERIFY(ears.heard.contains(QStringLiteral("Tumsvaldis")));
        QCOMPARE(ears.Times(QStringLiteral("Mērķis")), 0);
    }
};

} // namespace tumsvaldis::ui::testing

QTEST_MAIN(tumsvaldis::ui::testing::PlayerHintsTest)
#include "player_hints_test.moc"
