// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/career_rules.h"
#include "game/career_state.h"

#include <string>

namespace tumsvaldis {

// What a player who cannot see the board is told about it, in the player's language: the sentences
// a screen reader speaks after a move, on the read-out key and on a crime option.

// The values of the board that a change summary compares.
struct BoardSnapshot {
    int diena = 0;
    int reitings = 0;
    int navars = 0;
    std::string statuss;
    Offer offer;
    std::string boss;
    std::string punkti;

    bool operator==(const BoardSnapshot&) const = default;
};

BoardSnapshot SnapshotOf(const CareerState& state);

// One sentence with what changed from before to after and the offer now, e.g. "Diena 5 no 150,
// reitings 52 (+12), navars 130 (+30); piedāvājums: risks 45%, reitings 12, navars 30." At the
// season's end it names the final rating instead of an offer. Empty when nothing changed.
std::string ChangeSummary(const BoardSnapshot& before, const BoardSnapshot& after);

// The whole player card, the selected crime with its offer, and the leader.
std::string BoardReadout(const CareerState& state);

// A crime option's place in the list, as "3 no 7".
std::string OptionPlace(int index);

// A crime option's place in the list, and the offer when it is the selected one.
std::string OptionDescription(const CareerState& state, int index);

// Why the arrest dialog's pay button is disabled; empty when the money covers the bribe.
std::string PayRefusedReason(int level, int navars);

} // namespace tumsvaldis
