#pragma once

#include "game/career_rules.h"
#include "game/career_state.h"

#include <QObject>

#include <array>

class QRadioButton;

namespace tumsvaldis::ui {

// The crime options as a list with a separate selection, since a selection costs a day: the arrow
// keys only move the focus along the list, and Space selects the option that has it (a click
// selects as always). Each option tells a screen reader its place in the list, and the selected
// one its offer.
class CrimeListKeys final : public QObject {
public:
    using Options = std::array<QRadioButton*, kCrimesPerRank>;

    CrimeListKeys(const Options& options, const CareerState& state, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Describe();
    void MoveFocus(QObject* from, int step);

    Options options_;
    const CareerState& state_;
};

} // namespace tumsvaldis::ui
