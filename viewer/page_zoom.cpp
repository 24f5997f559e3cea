// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_zoom.h"

#include <QAction>
#include <QTextEdit>
#include <QWheelEvent>

#include <algorithm>

namespace tumsvaldis::viewer {

namespace {

constexpr int kStartPercent = 100;
constexpr int kStepPercent = 10;
constexpr int kSmallestPercent = 50;
constexpr int kLargestPercent = 300;
// The angle of one notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelStep = 120;

} // namespace

// The view becomes the parent and deletes this object, so PageView can create it without keeping a
// pointer.
PageZoom::PageZoom(QTextEdit& view)
    : QObject(&view)
    , view_(view)
    , start_(view.font())
    , percent_(kStartPercent)
{
    AddKeys();
    // A scroll area's wheel events arrive at its viewport, so a filter on the view itself would
    // miss them.
    view.viewport()->installEventFilter(this);
}

void PageZoom::Step(int steps)
{
    // Several steps may come at once: three up from 280 give 310, held at 300.
    percent_ = std::clamp(percent_ + steps * kStepPercent, kSmallestPercent, kLargestPercent);
    Apply();
}

void PageZoom::Reset()
{
    percent_ = kStartPercent;
    Apply();
}

bool PageZoom::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::Wheel) {
        return false;
    }
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!wheel->modifiers().testFlag(Qt::ControlModifier)) {
        return false;
    }
    wheelAngle_ += wheel->angleDelta().y();
    // Division truncates toward zero, so both directions keep their remainder: two turns of 80
    // make 160, one step with 40 left over.
    const int steps = wheelAngle_ / kWheelStep;
    wheelAngle_ -= steps * kWheelStep;
    if (steps != 0) {
        Step(steps);
    }
    // Taken even when no step is complete, or the view would also act on the small turns.
    return true;
}

// The keys work wherever the focus is in the view's window, as long as the view is shown.
void PageZoom::AddKeys()
{
    auto* larger = new QAction(&view_);
    larger->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(larger, &QAction::triggered, this, [this] { Step(1); });
    auto* smaller = new QAction(&view_);
    smaller->setShortcuts(QKeySequence::ZoomOut);
    connect(smaller, &QAction::triggered, this, [this] { Step(-1); });
    auto* reset = new QAction(&view_);
    reset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(reset, &QAction::triggered, this, &PageZoom::Reset);
    view_.addActions({larger, smaller, reset});
}

void PageZoom::Apply()
{
    QFont font = start_;
    // Reckoned from the starting font, so repeated steps gather no rounding error: 12 points at
    // 110 percent give 13.2. That font must have its size in points, as pointSizeF() is -1 for one
    // set in pixels.
    font.setPointSizeF(start_.pointSizeF() * percent_ / kStartPercent);
    view_.setFont(font);
}

} // namespace tumsvaldis::viewer
