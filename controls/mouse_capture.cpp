// SPDX-License-Identifier: GPL-3.0-or-later
#include "mouse_capture.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

namespace tumsvaldis::controls {

MouseCapture& MouseCapture::Instance()
{
    // A child of the program object, so it goes with it, and the next program object gets its own.
    static QPointer<MouseCapture> capture;
    if (capture == nullptr) {
        QCoreApplication* program = QCoreApplication::instance();
        capture = new MouseCapture;
        capture->setParent(program);
        // The program's windows see every pointer movement over them before their widgets do.
        program->installEventFilter(capture);
    }
    return *capture;
}

void MouseCapture::Take(QWidget* holder, MoveHandler handler)
{
    MouseCapture& capture = Instance();
    capture.holder_ = holder;
    capture.handler_ = std::move(handler);
}

void MouseCapture::Release()
{
    MouseCapture& capture = Instance();
    capture.holder_ = nullptr;
    capture.handler_ = nullptr;
}

bool MouseCapture::IsHeldBy(const QWidget* widget)
{
    return widget != nullptr && Instance().holder_ == widget;
}

bool MouseCapture::eventFilter(QObject* watched, QEvent* event)
{
    if (holder_ == nullptr || !watched->isWindowType()) {
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        Tell(static_cast<QMouseEvent*>(event)->globalPosition());
    } else if (event->type() == QEvent::Leave) {
        Tell(QCursor::pos());
    }
    return false;
}

void MouseCapture::Tell(QPointF globalPosition)
{
    if (!holder_->isEnabled()) {
        Release();
        return;
    }
    // The handler may release the capture or hand it on while it runs.
    const MoveHandler handler = handler_;
    handler(globalPosition);
}

} // namespace tumsvaldis::controls
