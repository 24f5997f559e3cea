// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/contents_cover.h"

namespace tumsvaldis::ui {

void ContentsCover::Cover(QWidget& window)
{
    // Read before the loop, since hiding the focused control moves the focus elsewhere.
    focus_ = window.focusWidget();
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A control already hidden isn't recorded, so Uncover won't show it.
        if (!child->isWindow() && child->isVisible()) {
            child->hide();
            hidden_.emplace_back(child);
        }
    }
}

void ContentsCover::Uncover()
{
    for (const QPointer<QWidget>& child : hidden_) {
        // Null when the control was destroyed while covered.
        if (child != nullptr) {
            child->show();
        }
    }
    hidden_.clear();
    if (focus_ != nullptr) {
        focus_->setFocus(Qt::OtherFocusReason);
    }
    focus_ = nullptr;
}

} // namespace tumsvaldis::ui
