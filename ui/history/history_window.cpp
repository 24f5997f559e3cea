// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/history_window.h"

#include "history/history_file.h"
#include "history/history_texts.h"
#include "ui/access/spoken_notice.h"
#include "ui/artwork/artwork.h"
#include "ui/history/charts/seasons_chart.h"
#include "ui/history/charts/timeline_chart.h"
#include "ui/history/column_widths.h"
#include "ui/history/history_roles.h"
#include "ui/history/leader_season.h"
#include "ui/history/season_order.h"
#include "ui/history/season_table.h"
#include "ui/history/sort_keys.h"
#include "ui/look/colours.h"
#include "ui/look/labels.h"
#include "ui/look/look.h"
#include "ui/look/texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace tumsvaldis::ui {

// Shows the saved seasons in a sortable table above two charts and keeps the three in step.
// Refresh reads the seasons from the files and hands them to Show, which replaces saved_ and
// refills the table and the charts. A season has three numbers: its row as sorted, its row in
// SeasonTable and its index in saved_; a selected row is translated through all three before the
// charts hear of it. The constructor makes the table, then the charts, then the keys, as the tab
// order and the sort keys need widgets that already exist.
HistoryWindow::HistoryWindow(FileStore& files)
    : files_(files)
{
    // This comes before the widgets are made because Qt keeps the accessible interface it first
    // creates for an object, and a later factory would not replace it.
    InstallHistoryRoles();
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(TrQ("Vēsture"));
    setWindowIcon(WindowIcon());
    UseButtonFace(*this);
    ShowFocusAtOnce(*this);

    lblPoints_ = MakeLabel(this, QStringLiteral("lblPoints"), QString(), QRect(),
        {GameFont(TextSize::Medium), Qt::AlignLeft, LabelSizing::Fixed, kNavy});
    BuildTable();
    // The returned layout has no parent until addLayout below hands it to the window's layout.
    QLayout* charts = BuildCharts();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPoints_);
    layout->addWidget(grdSeasons_, 1);
    layout->addLayout(charts, 1);
    setTabOrder(grdSeasons_, picTimeline_);
    setTabOrder(picTimeline_, picSeasons_);
    BuildKeys();
    resize(760, 600);
}

void HistoryWindow::BuildTable()
{
    seasons_ = new SeasonTable(this);
    sorted_ = new SeasonOrder(seasons_, this);

    grdSeasons_ = new QTableView(this);
    grdSeasons_->setObjectName(QStringLiteral("grdSeasons"));
    grdSeasons_->setAccessibleName(TrQ("Sezonas"));
    grdSeasons_->setModel(sorted_);
    grdSeasons_->setFont(GameFont(TextSize::Normal));
    grdSeasons_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSeasons_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSeasons_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the table for picTimeline_, as the constructor's tab order has it, instead
    // of stepping from cell to cell.
    grdSeasons_->setTabKeyNavigation(false);
    grdSeasons_->verticalHeader()->hide();
    grdSeasons_->horizontalHeader()->setFont(GameFont(TextSize::Normal));
    // FitColumnsToTexts sets the width of every column but the last, which takes up what remains.
    grdSeasons_->horizontalHeader()->setStretchLastSection(true);
    // The newest first until the player sorts by another column.
    grdSeasons_->horizontalHeader()->setSortIndicator(
        static_cast<int>(SeasonColumn::Date), Qt::DescendingOrder);
    // Turning sorting on sorts at once by the indicator's column, so the indicator has to be set
    // before this.
    grdSeasons_->setSortingEnabled(true);
    // The indicator's signal is connected only further down, so the first description is set by
    // hand.
    grdSeasons_->setAccessibleDescription(OrderWords());
    FitColumnsToTexts(*grdSeasons_);
    // setModel gives the view a new selection model, so this connection has to follow it.
    // ShowSelected uses both charts, which do not exist yet, so the current row must not change
    // before BuildCharts has run.
    connect(grdSeasons_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &HistoryWindow::ShowSelected);
    connect(
        grdSeasons_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &HistoryWindow::TellOrder);
}

QString HistoryWindow::OrderWords() const
{
    const QHeaderView* header = grdSeasons_->horizontalHeader();
    return OrderSentence(
               static_cast<SeasonColumn>(header->sortIndicatorSection()), header->sortIndicatorOrder())
        + QLatin1Char(' ') + SortKeysHint();
}

void HistoryWindow::TellOrder()
{
    grdSeasons_->setAccessibleDescription(OrderWords());
    // The description is kept up to date in any case, but the new order is spoken only while this
    // window is the active one, and without the hint about the keys.
    if (isActiveWindow()) {
        const QHeaderView* header = grdSeasons_->horizontalHeader();
        SayAloud(OrderSentence(
            static_cast<SeasonColumn>(header->sortIndicatorSection()), header->sortIndicatorOrder()));
    }
}

QLayout* HistoryWindow::BuildCharts()
{
    picTimeline_ = new TimelineChart(this);
    picSeasons_ = new SeasonsChart(this);
    auto* charts = new QHBoxLayout;
    charts->addWidget(picTimeline_);
    charts->addWidget(picSeasons_);
    return charts;
}

void HistoryWindow::BuildKeys()
{
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    InstallSortKeys(*this, *grdSeasons_->horizontalHeader());
}

void HistoryWindow::Refresh(const LeaderRecord& leader) { Show(ReadSeasonHistory(files_), leader); }

void HistoryWindow::Show(std::vector<SeasonRecord> saved, const LeaderRecord& leader)
{
    // saved_ is replaced before the table is filled, because a change of the current row calls
    // ShowSelected, which looks the table's index up in saved_.
    saved_ = std::move(saved);
    leader_ = leader;
    seasons_->Show(saved_, LeaderSeason(saved_, leader_));
    FitColumnsToTexts(*grdSeasons_);
    picSeasons_->Show(saved_, LeaderPoints(leader_));
    picSeasons_->setAccessibleDescription(QString::fromStdString(PointsSummary(saved_, HeldPoints(leader_))));
    ShowPoints();
    SelectLatest();
    // The row signal alone is not enough: an empty history selects nothing, and a row that is
    // already current signals no change, yet picSeasons_ has just dropped its selection. When the
    // signal did come, this only repeats the same work.
    ShowSelected();
}

void HistoryWindow::ShowPoints()
{
    const PointsOverview points = OverviewOf(saved_);
    const QString line = points.seasons == 0
        ? TrQ("Vēl nav nevienas pabeigtas sezonas.")
        // TRANSLATORS: above the table of seasons: the best, the average and the last season's points.
        : FormatQ(TrQ("Tavi punkti: labākie {0}, vidēji {1}, pēdējie {2}"), points.best, points.average,
            points.last);
    ShowText(lblPoints_, line);
    setAccessibleDescription(line);
}

void HistoryWindow::SelectLatest()
{
    if (saved_.empty()) {
        return;
    }
    // The latest season is the last one saved, whatever the table is sorted by. With five seasons,
    // index 4 becomes a SeasonTable row through RowOf, then a row of the sorted view through
    // mapFromSource.
    const QModelIndex latest = sorted_->mapFromSource(seasons_->index(seasons_->RowOf(saved_.size() - 1), 0));
    // The flags move the selected row along with the current one, as Selected goes by the current
    // index and not by the selection.
    grdSeasons_->selectionModel()->setCurrentIndex(
        latest, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::optional<std::size_t> HistoryWindow::Selected() const
{
    const QModelIndex current = grdSeasons_->selectionModel()->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    // The way back from SelectLatest's: from the sorted row to SeasonTable's row, then to the
    // index in saved_.
    return seasons_->SavedIndexOf(sorted_->mapToSource(current).row());
}

void HistoryWindow::ShowSelected()
{
    const std::optional<std::size_t> selected = Selected();
    picSeasons_->Select(selected);
    if (!selected) {
        // An empty list of days clears the former season's picture, so the chart agrees with its
        // description.
        picTimeline_->Show({});
        picTimeline_->setAccessibleDescription(TrQ("Nav izvēlētas sezonas."));
        return;
    }
    // The index comes from the table filled from this same list; at() would throw if the two ever
    // disagreed.
    const SeasonRecord& season = saved_.at(*selected);
    picTimeline_->Show(season.timeline);
    picTimeline_->setAccessibleDescription(QString::fromStdString(TimelineSummary(season)));
}

} // namespace tumsvaldis::ui
