// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/board_announcer.h"

#include "ui/access/spoken_notice.h"

namespace tumsvaldis::ui {

namespace {

// A move changes the record in several steps, and after an arrest the new offer is rolled a
// moment after the answer; the summary waits until the changes have stopped for this long.
constexpr int kSettleMilliseconds = 30;

} // namespace

BoardAnnouncer::BoardAnnouncer(const CareerState& state, QObject* parent)
    : QObject(parent)
    , state_(state)
    , settling_(this)
{
    settling_.setSingleShot(true);
    settling_.setInterval(kSettleMilliseconds);
    connect(&settling_, &QTimer::timeout, this, &BoardAnnouncer::Settle);
    // The game starts right after its window is built, and its start is no move: the player is
    // told what changes from the board the start has set up.
    QTimer::singleShot(0, this, [this] {
        told_ = SnapshotOf(state_);
        Watch();
    });
}

void BoardAnnouncer::Watch()
{
    const auto changed = [this](const auto& /*value*/) { settling_.start(); };
    state_.Diena.Watch(changed);
    state_.Reitings.Watch(changed);
    state_.Navars.Watch(changed);
    state_.Statuss.Watch(changed);
    state_.Risk.Watch(changed);
    state_.Reit.Watch(changed);
    state_.Nav.Watch(changed);
    state_.Boss.Watch(changed);
    state_.Punkti.Watch(changed);
}

void BoardAnnouncer::Settle()
{
    const BoardSnapshot now = SnapshotOf(state_);
    const std::string summary = ChangeSummary(told_, now);
    if (!summary.empty() && !SayAloud(QString::fromStdString(summary))) {
        // Between two windows, as when the arrest dialog has closed and the main window is not
        // active yet, or at the season's end before its message is up.
        settling_.start();
        return;
    }
    told_ = now;
}

} // namespace tumsvaldis::ui
