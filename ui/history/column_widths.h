// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTableView;

namespace tumsvaldis::ui {

// Makes each column of the table but the last, which stretches, as wide as its heading or its widest
// cell, whichever is wider, just as QHeaderView::ResizeToContents would; the columns keep that width
// until the next call. Qt's own sizing lays out every cell of every row, each time the header lays
// itself out; this lays out a few cells a column, those whose letters add up to the widest.
void FitColumnsToTexts(QTableView& table);

} // namespace tumsvaldis::ui
