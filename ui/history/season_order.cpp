// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/season_order.h"

#include "ui/history/season_table.h"

namespace tumsvaldis::ui {

SeasonOrder::SeasonOrder(QAbstractItemModel* seasons, QObject* parent)
    : QSortFilterProxyModel(parent)
    , names_(QLocale::system())
{
    names_.setCaseSensitivity(Qt::CaseInsensitive);
    setSourceModel(seasons);
    setSortRole(SeasonTable::kSortRole);
}

bool SeasonOrder::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int byColumn = Compare(left, right);
    if (byColumn != 0) {
        return byColumn < 0;
    }
    // Seasons alike in the column go by their dates, whatever order the table had before.
    const auto date = static_cast<int>(SeasonColumn::Date);
    return Compare(left.siblingAtColumn(date), right.siblingAtColumn(date)) < 0;
}

int SeasonOrder::Compare(const QModelIndex& one, const QModelIndex& other) const
{
    const QVariant value = one.data(sortRole());
    const QVariant otherValue = other.data(sortRole());
    if (value.typeId() == QMetaType::QString) {
        return names_.compare(value.toString(), otherValue.toString());
    }
    // The other columns sort by whole numbers: points, times, ranks, and the leader's mark as 0 or 1.
    const qlonglong number = value.toLongLong();
    const qlonglong otherNumber = otherValue.toLongLong();
    return number < otherNumber ? -1 : (otherNumber < number ? 1 : 0);
}

} // namespace tumsvaldis::ui
