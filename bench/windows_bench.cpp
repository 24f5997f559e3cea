// SPDX-License-Identifier: GPL-3.0-or-later
// One turn and one crime selection in the main window, each from the click until the window has
// repainted, against the floor Qt sets for that: a click on a plain button that changes one label
// in a window of its own. bench/windows runs this and prints the ratios.
#include "tests/support/career_position.h"
#include "tests/support/memory_store.h"
#include "tests/support/scripted_random.h"
#include "ui/windows/main_window.h"
#include "ui/windows/window_shell.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>

namespace tumsvaldis::ui {
namespace {

// The windows over the sample catalogue in memory and queued draws; nothing ends the program or
// opens the help.
struct BenchRun {
    BenchRun()
    {
        QFile catalogue(QStringLiteral(TUMSVALDIS_DATA_DIR "/lv/crime.dat"));
        if (catalogue.open(QIODevice::ReadOnly)) {
            files.files["crime.dat"] = catalogue.readAll().toStdString();
        }
    }

    testing::MemoryStore files;
    testing::ScriptedRandom random {[](const char* what) { QTest::qFail(what, __FILE__, __LINE__); }};
    WindowShell shell {random, files, [] {}, [] { return HelpOpening::NoViewer; }};
};

// Notes every paint of a widget of one window, wherever in the application it is sent.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* window)
        : window_(window)
    {
        qApp->installEventFilter(this);
    }

    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;
    PaintWatch(PaintWatch&&) = delete;
    PaintWatch& operator=(PaintWatch&&) = delete;
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    // Clicks the button and runs the event loop until the window has repainted what the click
    // changed. False when it has not repainted within a second. A button repaints itself at once
    // as it goes down and up, which is counted too.
    bool ClickAndWaitForRepaint(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        painted_ = false;
        const QDeadlineTimer deadline(1000);
        while (!painted_ && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
        }
        return painted_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_) {
            painted_ = true;
        }
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

// Offers of varying risk, so that every turn shows a new offer, and an arrest roll that never
// reaches the risk, so that no turn ends in an arrest.
class Draws {
public:
    explicit Draws(testing::ScriptedRandom& random)
        : random_(random)
    { }

    void ForTurn() { random_.Queue({kNoArrest, NextRisk()}); }
    void ForOffer() { random_.Queue({NextRisk()}); }

private:
    static constexpr int kNoArrest = 100;
    static constexpr std::array kRisks {23, 41, 17, 36, 50, 12, 29};

    int NextRisk() { return kRisks.at(next_++ % kRisks.size()); }

    testing::ScriptedRandom& random_;
    std::size_t next_ = 0;
};

// Keeps the season from ending: a season's end opens a message box.
void KeepSeasonGoing(Career& career)
{
    constexpr int kLastSafeDay = 140;
    Field<int>& diena = CareerPosition::Of(career).Diena;
    if (diena.Get() >= kLastSafeDay) {
        diena.Set(1);
    }
}

class WindowsBench final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void plainButtonClick();
    void turn();
    void crimeSelection();

private:
    BenchRun run_;
    Draws draws_ {run_.random};
    QWidget* frmMain_ = nullptr;
};

void WindowsBench::initTestCase()
{
    // The game's start rolls an offer for its first rank and one for its first selection.
    draws_.ForOffer();
    draws_.ForOffer();
    run_.shell.Start();
    frmMain_ = run_.shell.frmMain();
    QVERIFY(QTest::qWaitForWindowExposed(frmMain_));
    // At the top rank a turn changes no level, as most turns do not. Reaching it rolls an offer.
    constexpr int kTopRankRating = 1000;
    draws_.ForOffer();
    CareerPosition::Of(*run_.shell.Game()).Reitings.Set(kTopRankRating);
    QCoreApplication::processEvents();
}

// Placed by hand like the game's controls, so that a longer text resizes nothing but the label.
void WindowsBench::plainButtonClick()
{
    QWidget window;
    window.resize(200, 80);
    auto* label = new QLabel(QStringLiteral("0"), &window);
    label->setGeometry(10, 10, 180, 20);
    auto* button = new QPushButton(QStringLiteral("Plain"), &window);
    button->setGeometry(10, 40, 180, 30);
    int clicks = 0;
    connect(button, &QPushButton::clicked, label,
        [label, &clicks] { label->setText(QString::number(++clicks)); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PaintWatch watch(&window);
    QBENCHMARK { QVERIFY(watch.ClickAndWaitForRepaint(button)); }
}

void WindowsBench::turn()
{
    auto* cmdGo = frmMain_->findChild<QPushButton*>(QStringLiteral("cmdGo"));
    QVERIFY(cmdGo != nullptr);
    PaintWatch watch(frmMain_);
    QBENCHMARK
    {
        KeepSeasonGoing(*run_.shell.Game());
        draws_.ForTurn();
        QVERIFY(watch.ClickAndWaitForRepaint(cmdGo));
    }
    QVERIFY(run_.shell.frmMents() == nullptr);
}

// Each click picks the option below the selected one, so that every click changes the selection.
void WindowsBench::crimeSelection()
{
    std::array<QRadioButton*, 7> options {};
    for (std::size_t index = 0; index < options.size(); ++index) {
        options.at(index) = frmMain_->findChild<QRadioButton*>(QStringLiteral("optNoz%1").arg(index));
        QVERIFY(options.at(index) != nullptr);
    }
    PaintWatch watch(frmMain_);
    int selected = run_.shell.Game()->State().Selected.Get();
    QBENCHMARK
    {
        KeepSeasonGoing(*run_.shell.Game());
        draws_.ForOffer();
        selected = (selected + 1) % static_cast<int>(options.size());
        QVERIFY(watch.ClickAndWaitForRepaint(options.at(static_cast<std::size_t>(selected))));
    }
}

} // namespace
} // namespace tumsvaldis::ui

QTEST_MAIN(tumsvaldis::ui::WindowsBench)
#include "windows_bench.moc"
