// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/career.h"
#include "ui/access/key_guard.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tumsvaldis::ui {

// frmMents: asks the arrested player for the bribe. Paying or refusing is passed on through
// signals; the window shell answers them through the session, which brings the game back and
// unloads this dialog.
//
// The dialog hides the board, so it tells what each answer costs; F2 reads the question and the
// answers out. Each of its keys answers it, so for a moment after it opens, and when held down,
// they do nothing: a quick second press meant for the main window never answers a question the
// player has not seen.
class ArrestDialog final : public QWidget {
    Q_OBJECT

public:
    // owner: the hidden main window to centre on. clock: what the keys' moment is measured by.
    ArrestDialog(const Career& game, const QWidget* owner, GuardClock clock = SteadyTime);

signals:
    // "&Jā sapiķošu".
    void payRequested();
    // "&Fu*k off".
    void refuseRequested();

protected:
    // The dialog's two buttons are its only way out; closing it from the window system would
    // leave the game hidden for good.
    void closeEvent(QCloseEvent* event) override;
    // Tab with no other answer to go to reads the dialog out, as F2 does.
    bool focusNextPrevChild(bool next) override;

private:
    void TellWhatTheAnswersCost(
        const CareerState& state, const QString& question, QPushButton& cmdYes, QPushButton& cmdNo);

    // The question and both answers with what each costs.
    QString readOut_;
};

} // namespace tumsvaldis::ui
