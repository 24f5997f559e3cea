// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/opening_description.h"

#include <QEvent>
#include <QWidget>

namespace tumsvaldis::ui {

namespace {

// Waits for the window's first deactivation, then clears its accessible description and deletes
// itself; DescribeAtFirst sets the text and starts the wait.
class DescriptionRemover final : public QObject {
public:
    explicit DescriptionRemover(QWidget& window)
        : QObject(&window)
        , window_(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::WindowDeactivate) {
            window_.setAccessibleDescription({});
            // Deferred, since the object is still running its own event filter.
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

void DescribeAtFirst(QWidget& window, const QString& description)
{
    window.setAccessibleDescription(description);
    // The window is its parent, so it is freed even if the window is destroyed without being
    // deactivated.
    new DescriptionRemover(window);
}

} // namespace tumsvaldis::ui
