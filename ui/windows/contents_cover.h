// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace tumsvaldis::ui {

// Takes a window's contents off the screen and puts them back, while the window itself stays
// mapped. A screen reader finds the window empty, as it would find it hidden.
class ContentsCover {
public:
    // Hides each shown control of the window; its own windows, such as its dialogs, stay.
    void Cover(QWidget& window);
    // Shows again what Cover hid, and gives the focus back to the control that had it.
    void Uncover();

private:
    std::vector<QPointer<QWidget>> hidden_;
    QPointer<QWidget> focus_;
};

} // namespace tumsvaldis::ui
