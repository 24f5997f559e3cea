// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace tumsvaldis::ui {

// Describes the window to a screen reader, which speaks the description as the window first comes
// to the front. Once the window has gone behind another it loses the description: a screen reader
// would speak it again each time the window came back.
void DescribeAtFirst(QWidget& window, const QString& description);

} // namespace tumsvaldis::ui
