// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_test.h"

#include "tests/support/career_position.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace tumsvaldis::ui::testing {

MainWindow* WindowTest::Main() const { return run->shell.frmMain(); }

CareerState& WindowTest::State() const
{
    if (Career* game = run->shell.Game()) {
        return CareerPosition::Of(*game);
    }
    // The test function fails here, and the rest of the file still runs.
    QTest::qFail("no game is loaded", __FILE__, __LINE__);
    noGame_ = std::make_unique<CareerState>();
    return *noGame_;
}

void WindowTest::NewRun(MainViewHiding hiding) { run = std::make_unique<ProgramRun>(hiding); }

void WindowTest::Start(int firstRisk, int secondRisk)
{
    run->random.Queue({firstRisk, secondRisk});
    run->shell.Start();
}

bool WindowTest::StartAndActivate(int firstRisk, int secondRisk)
{
    Start(firstRisk, secondRisk);
    return QTest::qWaitForWindowActive(Main());
}

void WindowTest::init() { NewRun(); }

void WindowTest::cleanup()
{
    run.reset();
    // The windows go once the event loop is back; the next test starts without them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Click(QWidget* window, const char* name) { QTest::mouseClick(Find(window, name), Qt::LeftButton); }

} // namespace tumsvaldis::ui::testing
