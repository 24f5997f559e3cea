// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/sort_keys.h"

#include "ui/look/texts.h"

#include <QHeaderView>
#include <QShortcut>
#include <QWidget>

namespace tumsvaldis::ui {

namespace {

// Binds Ctrl and a digit to each column of the seasons table. A key press asks OrderAfterKey for
// the direction and sets the header's sort indicator, so the header alone holds the current column
// and order.
Qt::SortOrder OrderAfterKey(const QHeaderView& header, int section)
{
    if (header.sortIndicatorSection() == section) {
        return header.sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    // A column not sorted by yet starts in the order the model names for it, or ascending when it
    // names none.
    const QVariant first = header.model()->headerData(section, Qt::Horizontal, Qt::InitialSortOrderRole);
    return first.isValid() ? first.value<Qt::SortOrder>() : Qt::AscendingOrder;
}

} // namespace

void InstallSortKeys(QWidget& window, QHeaderView& header)
{
    for (int section = 0; section < kSeasonColumns; ++section) {
        // The digit keys' codes are consecutive: section 0 gets Key_1, section 4 Key_5.
        auto* key
            = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + section)), &window);
        // The header is the connection's context, so the captured reference is not used after the
        // header is destroyed.
        QObject::connect(key, &QShortcut::activated, &header,
            [&header, section] { header.setSortIndicator(section, OrderAfterKey(header, section)); });
    }
}

QString SortKeysHint()
{
    return FormatQ(
        // TRANSLATORS: the table of seasons' description for a screen reader: {0} is the number of
        // the last column, 5.
        TrQ("Ctrl+1 līdz Ctrl+{0} kārto pēc kolonnām no kreisās; tas pats taustiņš vēlreiz kārto otrādi."),
        kSeasonColumns);
}

} // namespace tumsvaldis::ui
