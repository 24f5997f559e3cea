#pragma once

#include "game/career.h"
#include "game/career_rules.h"

#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tumsvaldis::ui {

class BoardAnnouncer;
class PicturePanel;

// frmMain: the board of one game. It shows every value of the game's record and forwards the
// player's clicks to the rules. Its own life, and its game's, is run by the window shell, which it
// asks through signals.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    // openHelp opens the help file in a viewer; false when no viewer started.
    MainWindow(Career& career, std::function<bool()> openHelp);

signals:
    // The close box: the game is over and the window must be unloaded.
    void unloadRequested();
    void newGameRequested();
    // "&Par...": show the About box.
    void aboutRequested();
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPlayerCard();
    void BuildOfferPanel();
    void BuildButtons();
    void BuildTabOrder();
    // What a keyboard and a screen-reader player need beyond the buttons' access keys.
    void BuildKeyboardAndSpeech();
    void ShowCrimes(const std::vector<std::string>& crimes);
    void ShowSelection(int index);
    void OpenHelp();

    Career& career_;
    std::function<bool()> openHelp_;
    PicturePanel* picSmall_ = nullptr;
    PicturePanel* picBig_ = nullptr;
    QButtonGroup* optNoz_ = nullptr;
    std::array<QRadioButton*, kCrimesPerRank> options_ {};
    QPushButton* cmdGo_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QPushButton* cmdAbout_ = nullptr;
    QPushButton* cmdBest_ = nullptr;
    QPushButton* cmdNew_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    BoardAnnouncer* announcer_ = nullptr;
};

} // namespace tumsvaldis::ui
