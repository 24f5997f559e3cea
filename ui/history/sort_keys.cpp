// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/sort_keys.h"

#include "texts/catalogue.h"
#include "ui/look/texts.h"

#include <QHeaderView>
#include <QShortcut>
#include <QWidget>

#include <array>

namespace tumsvaldis::ui {

namespace {

// Each column's order in words: the first the lowest first, the second the highest first.
constexpr std::array<std::array<const char*, 2>, kSeasonColumns> kOrders {{
    {N_("Kārtots pēc punktiem, mazākie vispirms."), N_("Kārtots pēc punktiem, lielākie vispirms.")},
    {N_("Kārtots pēc datuma, vecākās vispirms."), N_("Kārtots pēc datuma, jaunākās vispirms.")},
    {N_("Kārtots pēc pakāpes, zemākās vispirms."), N_("Kārtots pēc pakāpes, augstākās vispirms.")},
    {N_("Kārtots pēc kļičkas, no A līdz Z."), N_("Kārtots pēc kļičkas, no Z līdz A.")},
    {N_("Kārtots pēc līdera atzīmes, līdera sezona pēdējā."),
        N_("Kārtots pēc līdera atzīmes, līdera sezona pirmā.")},
}};

Qt::SortOrder OrderAfterKey(const QHeaderView& header, int section)
{
    if (header.sortIndicatorSection() == section) {
        return header.sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    const QVariant first = header.model()->headerData(section, Qt::Horizontal, Qt::InitialSortOrderRole);
    return first.isValid() ? first.value<Qt::SortOrder>() : Qt::AscendingOrder;
}

} // namespace

void InstallSortKeys(QWidget& window, QHeaderView& header)
{
    for (int section = 0; section < kSeasonColumns; ++section) {
        auto* key
            = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + section)), &window);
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

QString OrderSentence(SeasonColumn column, Qt::SortOrder order)
{
    const auto highestFirst = static_cast<std::size_t>(order == Qt::DescendingOrder);
    return TrQ(kOrders.at(static_cast<std::size_t>(column)).at(highestFirst));
}

} // namespace tumsvaldis::ui
