// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QObject>

class QTextEdit;

namespace tumsvaldis::viewer {

// Makes a text view's text larger and smaller: Ctrl++ (or Ctrl+=) and Ctrl+- anywhere in the view's
// window, Ctrl with the mouse wheel over the view, and Ctrl+0 back to the size it had at the start.
// The size stays between half and three times that.
class PageZoom final : public QObject {
    Q_OBJECT

public:
    // The view's font at this moment is the size at the start.
    explicit PageZoom(QTextEdit& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step(int steps);
    void Reset();
    void AddKeys();
    void Apply();

    QTextEdit& view_;
    QFont start_;
    // The text's size as a share of the size at the start.
    int percent_;
    // What the wheel turned short of a whole step, as a touchpad turns it in small parts.
    int wheelAngle_ = 0;
};

} // namespace tumsvaldis::viewer
