// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>

namespace tumsvaldis::ui {

// The table of seasons sorted by a column's sort role: numbers as numbers, and names as the
// player's language orders its letters, without regard to case.
class SeasonOrder final : public QSortFilterProxyModel {
public:
    SeasonOrder(QAbstractItemModel* seasons, QObject* parent);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QCollator names_;
};

} // namespace tumsvaldis::ui
