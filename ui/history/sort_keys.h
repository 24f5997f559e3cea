// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/history/season_table.h"

#include <QString>

class QHeaderView;
class QWidget;

namespace tumsvaldis::ui {

// Keys in the window that sort the table as a click on a heading does: Ctrl and the column's
// number, 1 for the first; the same key again sorts the other way round.
void InstallSortKeys(QWidget& window, QHeaderView& header);

// The sort keys told in a sentence, for a screen reader's description of the table.
QString SortKeysHint();

} // namespace tumsvaldis::ui
