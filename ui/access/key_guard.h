// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <chrono>
#include <functional>

class QKeyEvent;
class QWidget;

namespace tumsvaldis::ui {

// The time a key guard measures by, from some fixed moment. Tests give a clock they move by hand.
using GuardClock = std::function<std::chrono::milliseconds()>;

std::chrono::milliseconds SteadyTime();

// The keys of a window that a guard holds back.
enum class GuardedKeys {
    // The keys that press a control: Alt and a letter (the window's access keys), Enter and Space.
    // The arrows and the other keys pass as always.
    PressingKeys,
    // Every key: each may answer the window.
    All,
};

// Keeps a window's guarded keys from acting on a key held down, and on a press that arrives in the
// moment after the window has come to the front: that press was meant for the window that was
// there before. The rule is IsDeliberatePress.
class KeyGuard final : public QObject {
public:
    KeyGuard(QWidget& window, GuardedKeys keys, GuardClock clock = SteadyTime);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Guards(QObject* watched, const QKeyEvent& key) const;

    QWidget& window_;
    GuardedKeys keys_;
    GuardClock clock_;
    std::chrono::milliseconds cameToFront_;
};

} // namespace tumsvaldis::ui
