// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/career_state.h"
#include "tests/ui/window_fixture.h"
#include "ui/windows/main_window.h"

#include <QObject>

#include <memory>

namespace tumsvaldis::ui::testing {

// The base of the window tests that give every test function a program run of its own: made
// before the function, and gone with every window it left after it. A test that prepares more
// declares its own init() slot and calls NewRun() first.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<ProgramRun> run;

    MainWindow* Main() const;
    CareerState& State() const;

    void NewRun(MainViewHiding hiding = MainViewHidingOfThisPlatform());
    // Starts the game, whose two opening rolls draw these risks.
    void Start(int firstRisk, int secondRisk);
    // Starts the game and waits until its main window is the active one.
    [[nodiscard]] bool StartAndActivate(int firstRisk, int secondRisk);
    // Waits until no one-off timer of the game or its windows is pending: the rolls put off for a
    // moment and the board's announcer have done all they were to do, so what the test sees next
    // stays as it is.
    [[nodiscard]] bool WaitUntilSettled() const;

private slots:
    void init();
    void cleanup();

private:
    // What State() gives a test that looks at the board with no game loaded.
    mutable std::unique_ptr<CareerState> noGame_;
};

// Clicks the named control of the window with the mouse.
void Click(QWidget* window, const char* name);

} // namespace tumsvaldis::ui::testing
