// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/buttons.h"

#include "ui/artwork/artwork.h"

#include <QKeyEvent>

namespace tumsvaldis::ui {

namespace {

// Makes the windows' push buttons, each with an event filter that turns Enter into an animated
// click.
class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            return false;
        }
        static_cast<QPushButton*>(watched)->animateClick();
        // The key is used up here and goes no further to the button.
        return true;
    }
};

} // namespace

QPushButton* MakeButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setCursor(HandCursor());
    // The button owns its filter, so they go together. The filter casts what it watches to
    // QPushButton, so install it on nothing else.
    button->installEventFilter(new EnterPressesButton(button));
    return button;
}

} // namespace tumsvaldis::ui
