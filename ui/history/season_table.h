// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/season_record.h"
#include "ui/history/season_dates.h"

#include <QAbstractTableModel>

#include <cstddef>
#include <optional>
#include <vector>

namespace tumsvaldis::ui {

// The columns of the table of seasons, left to right.
enum class SeasonColumn { Points, Date, Rank, Nickname, Leader };
inline constexpr int kSeasonColumns = 5;

// The table's order told in a sentence, as a screen reader says it when it changes.
QString OrderSentence(SeasonColumn column, Qt::SortOrder order);

// The seasons of the history as a table, the newest first: what each column shows, and under
// kSortRole the value it sorts by (the points as a number, the date as the time it ended, the rank
// by its place on the ladder).
class SeasonTable final : public QAbstractTableModel {
public:
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // The seasons in the order they were saved, oldest first; the leader's season as an index into
    // them, when one of them holds the leader record.
    void Show(const std::vector<SeasonRecord>& saved, std::optional<std::size_t> leaderSeason);
    const SeasonRecord& Season(int row) const;
    // A season's row and its index in the saved order, each from the other.
    int RowOf(std::size_t savedIndex) const;
    std::size_t SavedIndexOf(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant Shown(const SeasonRecord& season, SeasonColumn column, bool leader) const;
    static QVariant SortedBy(const SeasonRecord& season, SeasonColumn column, bool leader);

    std::vector<SeasonRecord> newestFirst_;
    std::optional<int> leaderRow_;
    SeasonEndFormat ends_;
};

} // namespace tumsvaldis::ui
