// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/help_opening.h"
#include "game/career_rules.h"
#include "game/career_state.h"
#include "ui/access/key_guard.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tumsvaldis::ui {

class PicturePanel;

// frmMain: the board of one game. It shows every value of the game's record and passes the
// player's clicks on through signals; the window shell answers them through the session, which
// runs the window's life and its game's.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    // openHelp opens the help file in a viewer, or says why not. keyClock: what the moment of a key
    // is measured by.
    MainWindow(const CareerState& state, std::function<HelpOpening()> openHelp, GuardClock keyClock);

signals:
    // A crime option 0..6 was selected.
    void crimeSelected(int index);
    // "&Izdarīt noziegumu!".
    void commitRequested();
    // "&Killer".
    void killerRequested();
    // The close box: the game is over and the window must be unloaded.
    void unloadRequested();
    void newGameRequested();
    // "&Par...": show the About box.
    void aboutRequested();
    // F3, or a click on the leader box: show the history of seasons.
    void historyRequested();
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPlayerCard();
    void BuildOfferPanel();
    void BuildButtons();
    void BuildTabOrder();
    // What a keyboard and a screen-reader player need beyond the buttons' access keys.
    void BuildKeyboardAndSpeech(GuardClock keyClock);
    void ExplainTheGame();
    void OpenHistoryFromLeaderBox();
    void ShowCrimes(const std::vector<std::string>& crimes);
    void ShowSelection(int index);
    void OpenHelp();

    const CareerState& state_;
    std::function<HelpOpening()> openHelp_;
    PicturePanel* picSmall_ = nullptr;
    PicturePanel* picBig_ = nullptr;
    // The offer's captions and values, and the leader box's.
    std::vector<QLabel*> offerLabels_;
    std::vector<QLabel*> leaderLabels_;
    QButtonGroup* optNoz_ = nullptr;
    std::array<QRadioButton*, kCrimesPerRank> options_ {};
    QPushButton* cmdGo_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QPushButton* cmdAbout_ = nullptr;
    QPushButton* cmdBest_ = nullptr;
    QPushButton* cmdNew_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
};

} // namespace tumsvaldis::ui
