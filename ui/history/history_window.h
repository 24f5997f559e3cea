// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/leader_record.h"
#include "history/season_record.h"
#include "storage/file_store.h"

#include <QWidget>

#include <cstddef>
#include <optional>
#include <vector>

class QLabel;
class QLayout;
class QTableView;

namespace tumsvaldis::ui {

class SeasonOrder;
class SeasonTable;
class SeasonsChart;
class TimelineChart;

// frmHistory, "Vēsture": the seasons the history keeps, as the player's best, average and last
// points, a table of the seasons that sorts by each column, by a click or by a key, and two charts: the
// selected season day by day, and the points of every season beside the leader record. It reads the history
// through the game folder's files and writes nothing.
class HistoryWindow final : public QWidget {
    Q_OBJECT

public:
    explicit HistoryWindow(FileStore& files);

    // Reads the history again and shows it beside this leader record, the latest season selected.
    void Refresh(const LeaderRecord& leader);
    // Shows these seasons, given in the order they were saved.
    void Show(std::vector<SeasonRecord> saved, const LeaderRecord& leader);

private:
    void BuildTable();
    // The two charts side by side.
    QLayout* BuildCharts();
    // Ctrl and a column's number sort by it as a click on its heading does.
    void BuildKeys();
    // The table's order and the keys that change it, in words.
    QString OrderWords() const;
    // Tells a screen reader the table's new order.
    void TellOrder();
    void ShowPoints();
    void SelectLatest();
    // The season of the table's current row, by its index in the saved order.
    std::optional<std::size_t> Selected() const;
    void ShowSelected();

    FileStore& files_;
    std::vector<SeasonRecord> saved_;
    LeaderRecord leader_;
    QLabel* lblPoints_ = nullptr;
    SeasonTable* seasons_ = nullptr;
    SeasonOrder* sorted_ = nullptr;
    QTableView* grdSeasons_ = nullptr;
    TimelineChart* picTimeline_ = nullptr;
    SeasonsChart* picSeasons_ = nullptr;
};

} // namespace tumsvaldis::ui
