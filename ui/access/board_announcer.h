// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/career_state.h"
#include "session/spoken_board.h"

#include <QObject>
#include <QTimer>

namespace tumsvaldis::ui {

// Tells a player who cannot see the board what each move changed: once the record has settled
// after a move, one sentence with the changes and the new offer is said aloud in the active
// window.
class BoardAnnouncer final : public QObject {
public:
    BoardAnnouncer(const CareerState& state, QObject* parent);

private:
    void Watch();
    void Settle();

    const CareerState& state_;
    // The board as the player was last told it.
    BoardSnapshot told_;
    // A child, so that what waits for the game to settle finds it pending.
    QTimer settling_;
};

} // namespace tumsvaldis::ui
