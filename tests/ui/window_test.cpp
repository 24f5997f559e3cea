// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/window_test.h"

#include "tests/support/career_position.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace tumsvaldis::ui::testing {

namespace {

// Looks through all descendants of the owner. Repeating timers are passed over, since one that
// ticks all the time would keep WaitUntilSettled from ever succeeding.
bool OneOffTimerPending(const QObject& owner)
{
    const QList<QTimer*> timers = owner.findChildren<QTimer*>();
    return std::any_of(timers.begin(), timers.end(),
        [](const QTimer* timer) { return timer->isActive() && timer->isSingleShot(); });
}

} // namespace

MainWindow* WindowTest::Main() const { return run->shell.frmMain(); }

CareerState& WindowTest::State() const
{
    if (Career* game = run->shell.Game()) {
        return CareerPosition::Of(*game);
    }
    // The test function fails here, and the rest of the file still runs.
    QTest::qFail("no game is loaded", __FILE__, __LINE__);
    // Each call without a game replaces the blank state, so a reference from an earlier such call
    // is no longer valid.
    noGame_ = std::make_unique<CareerState>();
    return *noGame_;
}

// The new run is built before an existing one is destroyed, so both exist for a moment unless
// cleanup() has already dropped the old one.
void WindowTest::NewRun(MainViewHiding hiding) { run = std::make_unique<ProgramRun>(hiding); }

void WindowTest::Start(int firstRisk, int secondRisk)
{
    // The risks are queued first because the opening rolls draw them during Start(), and a draw
    // with nothing queued fails the test.
    run->random.Queue({firstRisk, secondRisk});
    run->shell.Start();
}

bool WindowTest::StartAndActivate(int firstRisk, int secondRisk)
{
    Start(firstRisk, secondRisk);
    return QTest::qWaitForWindowActive(Main());
}

bool WindowTest::WaitUntilSettled() const
{
    // The window list is fetched anew on every poll, as windows may come and go meanwhile. The
    // result is false when the wait times out.
    return QTest::qWaitFor([this] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return !OneOffTimerPending(run->shell)
            && std::none_of(windows.begin(), windows.end(),
                [](const QWidget* window) { return OneOffTimerPending(*window); });
    });
}

void WindowTest::init() { NewRun(); }

void WindowTest::cleanup()
{
    run.reset();
    // The windows go once the event loop is back; the next test starts without them.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A name that matches no control ends the whole test program inside Find, not just the running
// function.
void Click(QWidget* window, const char* name) { QTest::mouseClick(Find(window, name), Qt::LeftButton); }

} // namespace tumsvaldis::ui::testing
