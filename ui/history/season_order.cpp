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
    const QVariant leftValue = left.data(sortRole());
    if (leftValue.typeId() == QMetaType::QString) {
        return names_.compare(leftValue.toString(), right.data(sortRole()).toString()) < 0;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace tumsvaldis::ui
