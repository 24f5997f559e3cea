#pragma once

#include "game/file_store.h"
#include "game/profile_file.h"

#include <QTimer>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace tumsvaldis::ui {

// frmUser: takes the next player's name, age and nickname between two games. Loading it starts
// its 100 ms timer and reads the last profile; the window shell that owns it carries out what its
// signals ask for.
class ProfileDialog final : public QWidget {
    Q_OBJECT

public:
    // owner: the window to centre on, or nullptr for the screen's centre.
    ProfileDialog(FileStore& files, const QWidget* owner);

signals:
    // The finished game's main window must be unloaded: 100 ms after the dialog loaded, or at
    // once when the player leaves the dialog before that. Sent at most once.
    void previousGameEnds();
    // "&Gatavs": show a fresh main window and give its game this profile.
    void newGameStarts(const tumsvaldis::Profile& profile);
    // "&X": end the program at once.
    void exitRequested();
    // The dialog is done ("&Gatavs" or its close box) and asks to be unloaded.
    void unloadRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void EndPreviousGame();
    void SaveProfile();
    void ReadProfile();
    void FilterAge();
    // Keeps only what the profile and leader files can hold, and tells the player what was refused.
    void KeepStorable(QLineEdit* box);
    void ApplyReadyRule();
    // The profile the three boxes hold.
    Profile Typed() const;

    FileStore& files_;
    QTimer timer1_;
    QLineEdit* txtName_;
    QLineEdit* txtAge_;
    QLineEdit* txtNick_;
    QPushButton* cmdGo_;
    QPushButton* command1_;
};

} // namespace tumsvaldis::ui
