// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/profile_file.h"
#include "storage/file_store.h"

#include <QWidget>

#include <string>
#include <vector>

class QLineEdit;
class QPushButton;

namespace tumsvaldis::ui {

// frmUser: takes the next player's name, age and nickname between two games, its boxes following
// the profile form's shared rules. The window shell that owns it answers its signals through the
// session.
class ProfileDialog final : public QWidget {
    Q_OBJECT

public:
    // lastProfile: the lines the boxes are filled from, name, age and nickname, or fewer.
    // owner: the window to centre on, or nullptr for the screen's centre.
    ProfileDialog(const std::vector<std::string>& lastProfile, const QWidget* owner);

signals:
    // "&Gatavs": the next game starts with this profile.
    void newGameStarts(const tumsvaldis::Profile& profile);
    // "&X": end the program at once.
    void exitRequested();
    // The close box: the dialog asks to be unloaded.
    void unloadRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FillBoxes(const std::vector<std::string>& lines);
    void FilterAge();
    // Keeps only what the profile and leader files can hold, and tells the player what was refused.
    void KeepStorable(QLineEdit* box);
    void ApplyReadyRule();
    // The boxes "&Gatavs" waits for, as "Aizpildi: vecums, kļička"; empty when every box is filled.
    QString MissingBoxes() const;
    // The profile the three boxes hold.
    Profile Typed() const;

    QLineEdit* txtName_;
    QLineEdit* txtAge_;
    QLineEdit* txtNick_;
    QPushButton* cmdGo_;
    QPushButton* command1_;
};

} // namespace tumsvaldis::ui
