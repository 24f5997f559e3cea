// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/career_rules.h"
#include "game/career_state.h"

#include <QObject>

#include <array>

class QRadioButton;
class QWidget;

namespace tumsvaldis::ui {

// The crime options as a list with a separate selection, since a selection costs a day: the arrow
// keys only move the focus along the list, and Space selects the option that has it (a click
// selects as always). Each option tells a screen reader its place in the list, and the selected
// one its offer.
//
// A screen reader speaks the option that has the focus again as its window comes back, before the
// notice of the move made behind another window, which tells the new offer. So once the game has
// hidden the window, as behind the arrest dialog, the selected option tells only its place until
// the player goes to the list again.
class CrimeListKeys final : public QObject {
public:
    using Options = std::array<QRadioButton*, kCrimesPerRank>;

    CrimeListKeys(const Options& options, const CareerState& state, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Describe();
    void HoldOffer(bool held);
    // Whether the player has come to the list: not the focus coming back with the window.
    static bool ComesToTheList(const QEvent& event);
    void MoveFocus(QObject* from, int step);

    Options options_;
    const CareerState& state_;
    // The window of the list, which owns this object.
    QWidget& window_;
    bool offerHeld_ = false;
};

} // namespace tumsvaldis::ui
