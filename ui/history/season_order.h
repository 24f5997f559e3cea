// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>

namespace tumsvaldis::ui {

// The table of seasons sorted by a column's sort role: numbers as numbers, and names as the
// player's language orders its letters, without regard to case; seasons alike in it by their dates.
class SeasonOrder final : public QSortFilterProxyModel {
public:
    SeasonOrder(QAbstractItemModel* seasons, QObject* parent);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Below 0 when the one season comes first by the sort column, above 0 when the other does.
    int Compare(const QModelIndex& one, const QModelIndex& other) const;

    QCollator names_;
};

} // namespace tumsvaldis::ui
