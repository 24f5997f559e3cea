// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/read_out_key.h"

#include "ui/access/spoken_notice.h"

#include <QShortcut>

namespace tumsvaldis::ui {

// Hangs an F2 shortcut on the window, which owns it, and calls readOut afresh at each press,
// handing the text to SayAloud.
void AddReadOutKey(QWidget& window, std::function<QString()> readOut)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F2), &window);
    key->setAutoRepeat(false);
    QObject::connect(
        key, &QShortcut::activated, &window, [readOut = std::move(readOut)] { SayAloud(readOut()); });
}

} // namespace tumsvaldis::ui
