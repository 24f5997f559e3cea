// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tumsvaldis::controls {

// The program's one mouse capture, kept without grabbing the pointer from the window system (a
// grab left behind would freeze the player's whole desktop). The widget that holds it is told of
// every movement of the pointer over the program's windows, and of the pointer leaving them,
// until it lets go or another widget takes it.
class MouseCapture final : public QObject {
    Q_OBJECT

public:
    // Told the pointer's global position.
    using MoveHandler = std::function<void(QPointF)>;

    static void Take(QWidget* holder, MoveHandler handler);
    static void Release();
    static bool IsHeldBy(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static MouseCapture& Instance();
    void Tell(QPointF globalPosition);

    QPointer<QWidget> holder_;
    MoveHandler handler_;
};

} // namespace tumsvaldis::controls
