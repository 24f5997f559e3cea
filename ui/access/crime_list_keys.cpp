// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/crime_list_keys.h"

#include "session/spoken_board.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace tumsvaldis::ui {

// Filters the events of the option buttons and their window, and rewrites the buttons' accessible
// descriptions as the record changes. When the program hides the window, offerHeld_ is set and
// Describe gives places alone; the next key press, click or focus change on an option clears it,
// unless the focus merely returned with the window. Arrow keys are consumed here, so they move the
// focus without reaching the buttons. The options must already be in their window, which is looked
// up once from the first of them.
CrimeListKeys::CrimeListKeys(const Options& options, const CareerState& state, QObject* parent)
    : QObject(parent)
    , options_(options)
    , state_(state)
    , window_(*options.front()->window())
{
    for (QRadioButton* option : options_) {
        option->installEventFilter(this);
    }
    window_.installEventFilter(this);
    const auto describe = [this](const auto& /*value*/) { Describe(); };
    state_.Selected.Watch(describe);
    state_.Risk.Watch(describe);
    state_.Reit.Watch(describe);
    state_.Nav.Watch(describe);
    Describe();
}

bool CrimeListKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        // Hidden by the game, not minimised.
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            HoldOffer(true);
        }
        return false;
    }
    // The offer comes back before an arrow key moves the focus, so the option that receives it is
    // already described in full.
    if (offerHeld_ && ComesToTheList(*event)) {
        HoldOffer(false);
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        MoveFocus(watched, -1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        MoveFocus(watched, 1);
        return true;
    default:
        return false;
    }
}

void CrimeListKeys::Describe()
{
    // Only a real change: Qt tells screen readers of every description set.
    for (std::size_t index = 0; index < options_.size(); ++index) {
        const auto place = static_cast<int>(index);
        const QString description
            = QString::fromStdString(offerHeld_ ? OptionPlace(place) : OptionDescription(state_, place));
        if (options_.at(index)->accessibleDescription() != description) {
            options_.at(index)->setAccessibleDescription(description);
        }
    }
}

void CrimeListKeys::HoldOffer(bool held)
{
    offerHeld_ = held;
    Describe();
}

bool CrimeListKeys::ComesToTheList(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::FocusIn:
        return static_cast<const QFocusEvent&>(event).reason() != Qt::ActiveWindowFocusReason;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        return true;
    default:
        return false;
    }
}

// Round the list, as the arrow keys go round a group of option buttons.
void CrimeListKeys::MoveFocus(QObject* from, int step)
{
    const auto count = static_cast<int>(options_.size());
    const auto here = static_cast<int>(std::find(options_.begin(), options_.end(), from) - options_.begin());
    // Adding count keeps the remainder from going negative: with 4 options, a step of -1 from
    // place 0 gives (0 - 1 + 4) % 4 = 3. The search finds its option because the window's own
    // events have returned earlier.
    options_.at((here + step + count) % count)->setFocus(Qt::TabFocusReason);
}

} // namespace tumsvaldis::ui
