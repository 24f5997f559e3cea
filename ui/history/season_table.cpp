// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/season_table.h"

#include "texts/catalogue.h"
#include "ui/look/texts.h"

#include <array>

namespace tumsvaldis::ui {

namespace {

constexpr std::array<const char*, kSeasonColumns> kHeadings {
    N_("Punkti"), N_("Datums"), N_("Pakāpe"), N_("Kļička"), N_("Līderis")};

QString RankText(const SeasonRecord& season)
{
    return season.finalRankTitle.empty() ? QString::number(season.finalRank)
                                         : QString::fromStdString(season.finalRankTitle);
}

} // namespace

void SeasonTable::Show(const std::vector<SeasonRecord>& saved, std::optional<std::size_t> leaderSeason)
{
    beginResetModel();
    newestFirst_.assign(saved.rbegin(), saved.rend());
    leaderRow_.reset();
    ends_ = SeasonEndFormat();
    if (leaderSeason) {
        leaderRow_ = RowOf(*leaderSeason);
    }
    endResetModel();
}

const SeasonRecord& SeasonTable::Season(int row) const
{
    return newestFirst_.at(static_cast<std::size_t>(row));
}

int SeasonTable::RowOf(std::size_t savedIndex) const
{
    return static_cast<int>(newestFirst_.size() - 1 - savedIndex);
}

std::size_t SeasonTable::SavedIndexOf(int row) const
{
    return newestFirst_.size() - 1 - static_cast<std::size_t>(row);
}

int SeasonTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(newestFirst_.size());
}

int SeasonTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSeasonColumns;
}

QVariant SeasonTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const SeasonRecord& season = Season(index.row());
    const auto column = static_cast<SeasonColumn>(index.column());
    const bool leader = leaderRow_ == index.row();
    switch (role) {
    case Qt::DisplayRole:
        return Shown(season, column, leader);
    case kSortRole:
        return SortedBy(season, column, leader);
    case Qt::TextAlignmentRole:
        return column == SeasonColumn::Points ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant SeasonTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kSeasonColumns) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (role) {
    case Qt::DisplayRole:
        return TrQ(kHeadings.at(static_cast<std::size_t>(section)));
    case Qt::InitialSortOrderRole:
        // Whatever the style would choose, a column first chosen sorts lowest first, by a click as by a key.
        return QVariant::fromValue(Qt::AscendingOrder);
    case Qt::ToolTipRole:
        // TRANSLATORS: a heading's tooltip in the table of seasons: {0} is the column's number.
        return FormatQ(TrQ("Kārto klikšķis vai Ctrl+{0}, vēlreiz otrādi"), section + 1);
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

QVariant SeasonTable::Shown(const SeasonRecord& season, SeasonColumn column, bool leader) const
{
    switch (column) {
    case SeasonColumn::Points:
        return QString::number(season.rating);
    case SeasonColumn::Date:
        return ends_.Of(season.endedAt);
    case SeasonColumn::Rank:
        return RankText(season);
    case SeasonColumn::Nickname:
        return QString::fromStdString(season.nickname);
    case SeasonColumn::Leader:
        return leader ? TrQ("līderis") : QString();
    }
    return {};
}

QVariant SeasonTable::SortedBy(const SeasonRecord& season, SeasonColumn column, bool leader)
{
    switch (column) {
    case SeasonColumn::Points:
        return season.rating;
    case SeasonColumn::Date:
        return static_cast<qlonglong>(season.endedAt);
    case SeasonColumn::Rank:
        return season.finalRank;
    case SeasonColumn::Nickname:
        return QString::fromStdString(season.nickname);
    case SeasonColumn::Leader:
        return leader;
    }
    return {};
}

} // namespace tumsvaldis::ui
