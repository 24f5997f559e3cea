// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/season_table.h"

#include "history/stored_columns.h"
#include "texts/catalogue.h"
#include "ui/look/texts.h"

#include <array>

namespace tumsvaldis::ui {

namespace {

// A column of the table: the history's column it shows, its order in words (the first the lowest
// first, the second the highest first), and its own heading where it keeps one: the date has a
// shorter heading than the terminal's, and the leader's mark is the window's own.
struct TableColumn {
    // Empty only for the leader's mark. Heading and Shown dereference it, so a column without it
    // needs its own heading here and its own case in Shown.
    std::optional<Stored> stored;
    std::array<const char*, 2> orders {};
    const char* heading = nullptr;
};

// In the order of SeasonColumn.
constexpr std::array<TableColumn, kSeasonColumns> kTableColumns {{
    {Stored::Rating,
        {N_("Kārtots pēc punktiem, mazākie vispirms."), N_("Kārtots pēc punktiem, lielākie vispirms.")}},
    {Stored::Ended,
        {N_("Kārtots pēc datuma, vecākās vispirms."), N_("Kārtots pēc datuma, jaunākās vispirms.")},
        N_("Datums")},
    {Stored::FinalRank,
        {N_("Kārtots pēc pakāpes, zemākās vispirms."), N_("Kārtots pēc pakāpes, augstākās vispirms.")}},
    {Stored::Nickname, {N_("Kārtots pēc kļičkas, no A līdz Z."), N_("Kārtots pēc kļičkas, no Z līdz A.")}},
    {std::nullopt,
        {N_("Kārtots pēc līdera atzīmes, līdera sezona pēdējā."),
            N_("Kārtots pēc līdera atzīmes, līdera sezona pirmā.")},
        N_("Līderis")},
}};

const char* Heading(int section)
{
    // Throws on a section outside the table, so headerData checks the range before it asks.
    const TableColumn& column = kTableColumns.at(static_cast<std::size_t>(section));
    return column.heading != nullptr ? column.heading : ColumnOf(*column.stored).heading;
}

QString RankText(const SeasonRecord& season)
{
    // A season without a rank title still shows its rank, as the bare number.
    return season.finalRankTitle.empty() ? QString::number(season.finalRank)
                                         : QString::fromStdString(season.finalRankTitle);
}

} // namespace

QString OrderSentence(SeasonColumn column, Qt::SortOrder order)
{
    // The comparison becomes 0 or 1, the index into orders: Points in descending order takes 1,
    // the sentence for the largest first.
    const auto highestFirst = static_cast<std::size_t>(order == Qt::DescendingOrder);
    return TrQ(kTableColumns.at(static_cast<std::size_t>(column)).orders.at(highestFirst));
}

void SeasonTable::Show(const std::vector<SeasonRecord>& saved, std::optional<std::size_t> leaderSeason)
{
    // Views and the sorting proxy drop their indexes at a reset, so every change to the rows and
    // the leader's row stays between the begin and the end.
    beginResetModel();
    newestFirst_.assign(saved.rbegin(), saved.rend());
    leaderRow_.reset();
    // Made anew on each showing, so a change in the locale's date settings since the last one
    // takes effect.
    ends_ = SeasonEndFormat();
    if (leaderSeason) {
        // RowOf counts from the size of newestFirst_, so this must come after the new seasons are
        // in place.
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
    // With 5 seasons, saved index 4 is row 0 and index 0 is row 4. The index must be below the
    // size, or the unsigned subtraction wraps.
    return static_cast<int>(newestFirst_.size() - 1 - savedIndex);
}

std::size_t SeasonTable::SavedIndexOf(int row) const
{
    // The same mirror backwards. The row is this model's own, so a row of the sorted view must be
    // mapped to its source first.
    return newestFirst_.size() - 1 - static_cast<std::size_t>(row);
}

int SeasonTable::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no rows beneath them: the table is flat.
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
    // An empty leaderRow_ equals no row, so without a leader's season no row is marked.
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
    // Vertical headings and sections out of range go to the base class, which keeps Heading within
    // its array.
    if (orientation != Qt::Horizontal || section < 0 || section >= kSeasonColumns) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (role) {
    case Qt::DisplayRole:
        return TrQ(Heading(section));
    case Qt::InitialSortOrderRole:
        // Whatever the style would choose, a column first chosen sorts lowest first, by a click as by a key.
        return QVariant::fromValue(Qt::AscendingOrder);
    // Sections count from 0 and keys from 1, so the Points heading names Ctrl+1, as
    // InstallSortKeys binds it.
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
    case SeasonColumn::Date:
        return ends_.Of(season.endedAt);
    case SeasonColumn::Rank:
        return RankText(season);
    case SeasonColumn::Leader:
        return leader ? TrQ("līderis") : QString();
    // Points and Nickname come here; both have a stored column, so the dereference holds.
    default:
        return QString::fromStdString(
            ColumnOf(*kTableColumns.at(static_cast<std::size_t>(column)).stored).text(season));
    }
}

// SeasonOrder::Compare chooses by the value's type: a string goes through the collator, anything
// else is compared as a whole number. Points given as text would put 100 before 90.
QVariant SeasonTable::SortedBy(const SeasonRecord& season, SeasonColumn column, bool leader)
{
    switch (column) {
    case SeasonColumn::Points:
        return season.rating;
    case SeasonColumn::Date:
        // The raw seconds keep two seasons of the same minute apart, which their shown text would
        // not; SeasonOrder also settles ties by this value.
        return static_cast<qlonglong>(season.endedAt);
    case SeasonColumn::Rank:
        return season.finalRank;
    case SeasonColumn::Nickname:
        return QString::fromStdString(season.nickname);
    case SeasonColumn::Leader:
        // False sorts as 0 and true as 1, so ascending puts the leader's season last, as its order
        // sentence says.
        return leader;
    }
    return {};
}

} // namespace tumsvaldis::ui
