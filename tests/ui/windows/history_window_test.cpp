// SPDX-License-Identifier: GPL-3.0-or-later
// The history window: the table holds the seasons saved, newest first, sorts by each column and
// marks the leader's season; the points line above it; the charts' descriptions follow the
// selection; F3 and the leader box open it, made only then, read afresh and never written.
#include "game/career_rules.h"
#include "history/history_file.h"
#include "history/history_texts.h"
#include "tests/ui/window_test.h"
#include "ui/history/charts/chart_drawing.h"
#include "ui/history/charts/chart_labels.h"
#include "ui/history/history_window.h"
#include "ui/history/leader_season.h"
#include "ui/history/season_dates.h"
#include "ui/history/season_table.h"
#include "ui/look/look.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QHeaderView>
#include <QTableView>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace tumsvaldis::ui::testing {

namespace {

// The name under which the run's files keep the history; theWindowIsNotMadeAsTheMainWindowStarts
// looks up the count of its openings by this key.
constexpr const char* kHistoryKey = "vesture.csv";

// Derives a whole season from a few numbers, so that seasons with other ratings also get other
// timelines. The three days lead up to the end: a rating of 300 at rank 3 gives ratings 75, 150
// and 300, money 40, 90 and 900, and ranks 1, 2 and 3, so the last day agrees with the final
// rating and rank.
SeasonRecord Season(
    const char* nickname, int rating, int rank, const char* title, std::int64_t endedAt, bool newLeader)
{
    SeasonRecord season;
    season.endedAt = endedAt;
    season.name = "Jānis";
    season.age = "30";
    season.nickname = nickname;
    season.rating = rating;
    season.finalRank = rank;
    season.finalRankTitle = title;
    season.highestRank = rank;
    season.money = rating * 3;
    season.arrests = rank % 3;
    season.newLeader = newLeader;
    season.timeline = {{rating / 4, 40, 1, 0}, {rating / 2, 90, 2, 1}, {rating, rating * 3, rank, 0}};
    return season;
}

// Four seasons as they were saved, oldest first; each column sorts them in another order.
std::vector<SeasonRecord> Saved()
{
    // The tests rely on these positions: a table sorted newest first shows saved[3 - row] in each
    // row, so Cēzars is row 0 and Bravo row 3. Bravo and Delta are the two flagged as new leaders;
    // alfa and Cēzars are not, which theLeadersSeasonIsMarked needs.
    return {
        Season("Bravo", 300, 3, "Kabatzaglis", 1'767'607'200, true), // 5 January 2026
        Season("Delta", 1020, 6, "Reketieris", 1'771'063'200, true), // 14 February 2026
        Season("alfa", -40, 1, "Atmarozs", 1'772'359'200, false), // 1 March 2026
        Season("Cēzars", 150, 8, "Krusttēvs", 1'797'328'800, false), // 15 December 2026
    };
}

// Nickname and points both match the second season of Saved(), which also carries the new leader
// flag. The points are text, as in the record's file.
const LeaderRecord kDeltaLeads {"Delta", "1020"};

// A plot as large as the charts' at the window's first size.
constexpr QRect kPlot(44, 70, 290, 130);

// The device pixels of a box painted at a device pixel ratio.
QRect DevicePixels(const QRectF& box, qreal ratio)
{
    // Rounds outwards, the near corner down and the far one up, so a pixel covered only in part
    // counts as covered. A box from 10.3 to 15.3 at ratio 1.5 runs from 15.45 to 22.95 and so
    // takes pixels 15 to 22. A plain cast would round negative positions towards zero, which is
    // inwards.
    const QPoint topLeft(
        static_cast<int>(std::floor(box.left() * ratio)), static_cast<int>(std::floor(box.top() * ratio)));
    const QPoint beyond(
        static_cast<int>(std::ceil(box.right() * ratio)), static_cast<int>(std::ceil(box.bottom() * ratio)));
    // A QRect made from two points includes its bottom right one, so the first pixel beyond the
    // box has to be stepped back by one each way.
    return {topLeft, beyond - QPoint(1, 1)};
}

// Whether two boxes painted at the ratio share a device pixel or lie side by side.
bool Touch(const QRectF& one, const QRectF& other, qreal ratio)
{
    // Growing one box by a pixel on every side turns lying side by side into an overlap: pixels 10
    // to 14 become 9 to 15 and meet a box starting at 15. One starting at 16 leaves a free pixel
    // between them and does not touch. Boxes that meet only at a corner count as touching too.
    return DevicePixels(one, ratio).adjusted(-1, -1, 1, 1).intersects(DevicePixels(other, ratio));
}

// Whether a line drawn with a pen of this width, looked at every tenth of a device pixel, touches
// the box at the ratio.
bool TouchesLine(const QRectF& box, const QPolygonF& line, qreal penWidth, qreal ratio)
{
    const QSizeF pen(penWidth, penWidth);
    // Starts at the second point, as each segment needs the one before it. A line of no points or
    // of one has no segments and touches nothing.
    for (qsizetype point = 1; point < line.size(); ++point) {
        const QLineF segment(line[point - 1], line[point]);
        // The added one keeps the division below from being by zero when two points coincide. A
        // segment 12 long at ratio 1.5 gets 181 steps, each just under a tenth of a device pixel.
        const int steps = 1 + static_cast<int>(segment.length() * ratio * 10);
        for (int step = 0; step <= steps; ++step) {
            QRectF dot(QPointF(), pen);
            // The pen is taken as an upright square centred on the line, so a slanting line is
            // tested a little wider than its stroke, which errs towards reporting a touch.
            dot.moveCenter(segment.pointAt(static_cast<qreal>(step) / steps));
            if (Touch(box, dot, ratio)) {
                return true;
            }
        }
    }
    return false;
}

// One value of the days as the chart draws it: the days spread over the plot's width, the value's
// range over its height.
QPolygonF Drawn(const std::vector<DayMark>& days, int DayMark::*value)
{
    std::vector<int> values;
    for (const DayMark& day : days) {
        values.push_back(day.*value);
    }
    // The axis is built from this value alone, so rating and money each fill the height of the
    // plot on a scale of their own, and their lines may cross anywhere.
    const ValueAxis axis(values);
    QPolygonF line;
    for (std::size_t day = 0; day < days.size(); ++day) {
        line << QPointF(XAt(day, days.size(), kPlot), axis.Y(values[day], kPlot));
    }
    return line;
}

// Takes the last of the ranks the ladder assigns for the rating. The list must not be empty, since
// back() has no meaning on an empty one.
int RankOf(int rating) { return LadderAssignments(rating).back(); }

// Days of these ratings, each at the rank the ladder gives it, arrested on the days it fell.
std::vector<DayMark> DaysOf(const std::vector<int>& ratings)
{
    std::vector<DayMark> days;
    for (std::size_t day = 0; day < ratings.size(); ++day) {
        // The first day has no day before it and is never an arrest; the check on day must come
        // first, or the index would run below zero. A day with an unchanged rating is no arrest
        // either.
        const bool fell = day > 0 && ratings[day] < ratings[day - 1];
        // Money grows by 25 a day from 40 whatever the rating does, so the money line is a
        // straight slope that the numbers must also avoid.
        days.push_back({ratings[day], 40 + 25 * static_cast<int>(day), RankOf(ratings[day]), fell ? 1 : 0});
    }
    return days;
}

// The season with the most changes of rank: the rank changes every day of the 150, as the rating
// climbs the ladder crossing each of its steps back and forth.
std::vector<DayMark> RestlessSeason()
{
    constexpr std::array<int, 9> kSteps {10, 30, 60, 100, 150, 300, 450, 650, 899};
    std::vector<int> ratings;
    for (int day = 0; day < kSeasonDays; ++day) {
        // Shares the season evenly among the nine steps, 16 or 17 days each: day 16 still gives
        // 144 / 150 = 0 and day 17 gives 153 / 150 = 1. The cap keeps the index within the array.
        const int step = std::min(8, day * 9 / kSeasonDays);
        // Adding the step keeps the rating on the same side of the ladder step when the step
        // itself moves on. Day 16 is below 10 with 8 and day 17 below 30 with 28, one rank higher.
        // Alternating by the day alone could go from 12 to 28, which lie between the same two
        // steps, and that day would bring no change of rank.
        const bool above = (day + step) % 2 == 1;
        ratings.push_back(kSteps.at(static_cast<std::size_t>(step)) + (above ? 2 : -2));
    }
    return DaysOf(ratings);
}

// Seven changes of rank on seven days running, the rating high at the right.
std::vector<DayMark> CloseChanges() { return DaysOf({5, 8, 12, 8, 12, 35, 28, 35, 60, 70, 70, 75}); }

// The rating along the top of the plot on every day its rank changes (eight times), an arrest
// among them.
std::vector<DayMark> ChangesOnTheLine()
{
    std::vector<DayMark> days = DaysOf({0, 200, 200, 200, 200, 200, 200, 200, 0});
    for (std::size_t day = 2; day < 7; ++day) {
        // Equal ratings would get equal ranks from the ladder, so these are set by hand: days 2 to
        // 6 take 5, 6, 5, 6, 5. That makes four changes on a flat line, and the days around them
        // supply the other four.
        days[day].rank = day % 2 == 0 ? 5 : 6;
    }
    // Puts an arrest cross in the middle of the run of changes, on top of the one DaysOf gives the
    // last day, when the rating falls from 200 to 0.
    days[4].arrests = 1;
    return days;
}

// A short season that climbs one step a day, every number at the top of the plot.
std::vector<DayMark> EveryDayAStep() { return DaysOf({5, 12, 35, 65, 120, 200}); }

// One row of the rank number tests. The days are held as a function, so they are built when the
// test calls it and not as the program loads.
struct TimelineCase {
    const char* name;
    std::vector<DayMark> (*days)();
    // The least of the changes that get their number: where the room allows, all of them.
    int numbered;
};

// The first three cases expect a number for every change of rank. The restless season has 149
// changes and is held only to 100, since that many numbers cannot all be asked to fit clear of
// each other.
const std::array<TimelineCase, 4> kTimelineCases {{
    {"seven close changes", CloseChanges, 7},
    {"changes on the rating line", ChangesOnTheLine, 8},
    {"a step a day", EveryDayAStep, 5},
    {"a change every day of the season", RestlessSeason, 100},
}};

// The chart of all seasons, its plot and its marks, where the leader's label must find a place.
struct SeasonsCase {
    const char* name;
    std::vector<QPointF> seasons;
    // The index into seasons of the one drawn with a ring. In each case below its height equals
    // leaderY, so the ring sits on the record's line, right where the label wants to be.
    int ringed;
    qreal leaderY;
};

// Points are in the coordinates of kPlot, whose top is 70. In the third case the seasons alternate
// between 84 and 96, six above and six below the record at 90, so there is no free strip beside
// the line and the label has to go further off. The last case puts the ring at the left end
// instead of the right.
const std::array<SeasonsCase, 4> kSeasonsCases {{
    {"the latest season set the record", {{52, 190}, {150, 150}, {240, 120}, {326, 70}}, 3, 70},
    {"the record under the top, set last", {{52, 190}, {189, 160}, {326, 90}}, 2, 90},
    {"seasons all along the record",
        {{52, 84}, {92, 96}, {132, 84}, {172, 96}, {212, 84}, {252, 96}, {292, 84}, {326, 90}}, 7, 90},
    {"the ring at the left end of the record", {{52, 70}, {326, 200}}, 0, 70},
}};

QTableView* Table(QWidget* window) { return Find<QTableView>(window, "grdSeasons"); }

QString Cell(QWidget* window, int row, SeasonColumn column)
{
    // Reads the view's own model, whose rows stand in the order shown, so row 0 is the top row
    // after any sorting. Asking without a role gives the displayed text.
    QAbstractItemModel* model = Table(window)->model();
    return model->data(model->index(row, static_cast<int>(column))).toString();
}

QStringList Column(QWidget* window, SeasonColumn column)
{
    QStringList cells;
    for (int row = 0; row < Table(window)->model()->rowCount(); ++row) {
        cells << Cell(window, row, column);
    }
    return cells;
}

QString Description(QWidget* widget)
{
    // Asks the accessible interface, as a screen reader would, so the tests check what is really
    // reported for the widget.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

void ClickHeader(QTableView* table, SeasonColumn column)
{
    QHeaderView* header = table->horizontalHeader();
    const int section = static_cast<int>(column);
    // Aims at the middle of the section, away from its edges, where a press would start resizing
    // the column. The position is in the viewport's coordinates, which is why the click goes to
    // the viewport and not to the header.
    const QPoint centre(
        header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

// What the window last said aloud through a screen reader; empty when it said nothing.
QString Heard(QWidget* window)
{
    const auto* notice = window->findChild<QWidget*>(QStringLiteral("spokenNotice"));
    return notice != nullptr ? notice->accessibleName() : QString();
}

void SelectRow(QTableView* table, int row)
{
    // Moves the current cell and the selection together and drops any earlier selection. The row
    // is counted as shown, so the season it stands for depends on the sorting at that moment.
    table->selectionModel()->setCurrentIndex(
        table->model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace

// The tests come at the window in two ways. Shown() hands it records directly, for what the table,
// line and charts display; SaveSeasons() with StartAndActivate() goes through the files and the
// main window, for how it is opened and refreshed. Qt Test calls a slot ending in _data first and
// then runs its partner once for each row added there, so the two must keep matching names and
// column types.
class HistoryWindowTest : public WindowTest {
    Q_OBJECT

    // A history window over the program's files, showing these seasons.
    std::unique_ptr<HistoryWindow> Shown(
        const std::vector<SeasonRecord>& saved = Saved(), const LeaderRecord& leader = kDeltaLeads)
    {
        // The window borrows the run's files, so it must not outlive the run. Tests that need real
        // sizes, focus or keys call show() themselves and wait for the window.
        auto window = std::make_unique<HistoryWindow>(run->files);
        window->Show(saved, leader);
        return window;
    }

    void SaveSeasons(const std::vector<SeasonRecord>& saved)
    {
        for (const SeasonRecord& season : saved) {
            // Appends in the order given, so the file ends up oldest first if the vector is. A
            // failed comparison leaves only this helper: the test is marked as failed but carries
            // on after the call.
            QCOMPARE(AppendSeason(run->files, season), SaveResult::Saved);
        }
    }

    [[nodiscard]] HistoryWindow* OpenedHistory()
    {
        HistoryWindow* window = run->shell.frmHistory();
        // Gives null both when the window was never made and when it is hidden. The shell keeps
        // the window after it is closed, so its pointer alone would not tell whether the history
        // is open.
        return window != nullptr && window->isVisible() ? window : nullptr;
    }

private slots:
    void theTableHoldsEverySeasonNewestFirst()
    {
        const auto window = Shown();
        const std::vector<SeasonRecord> saved = Saved();

        QCOMPARE(Table(window.get())->model()->rowCount(), 4);
        QCOMPARE(Table(window.get())->model()->columnCount(), 5);
        QCOMPARE(
            Column(window.get(), SeasonColumn::Nickname), QStringList({"Cēzars", "alfa", "Delta", "Bravo"}));
        QCOMPARE(Column(window.get(), SeasonColumn::Points), QStringList({"150", "-40", "1020", "300"}));
        QCOMPARE(Column(window.get(), SeasonColumn::Rank),
            QStringList({"Krusttēvs", "Atmarozs", "Reketieris", "Kabatzaglis"}));
        const QStringList dates = Column(window.get(), SeasonColumn::Date);
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(dates[row], SeasonEnded(saved[3 - row].endedAt));
            // The comparison above uses the same formatting function as its expectation and would
            // hold even for empty text; looking for the year checks that a real date comes out.
            QVERIFY2(dates[row].contains(QStringLiteral("2026")), qPrintable(dates[row]));
        }
    }

    // The headings come from the history's columns and the window's own, in the table's order.
    void theHeadingsNameTheColumnsInOrder()
    {
        const auto window = Shown();
        const QAbstractItemModel& model = *Table(window.get())->model();
        QStringList headings;
        for (int section = 0; section < model.columnCount(); ++section) {
            headings << model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        // The order matters beyond the headings: the tests of sorting by key take the column's
        // index plus one as its number, from Ctrl+1 for Punkti to Ctrl+5 for Līderis.
        QCOMPARE(headings, QStringList({"Punkti", "Datums", "Pakāpe", "Kļička", "Līderis"}));
    }

    // Each column but the last, which stretches, is as wide as its heading or its widest cell, as Qt
    // sizes a column to its contents; the widest may be any row, among many of a width alike.
    void eachColumnIsAsWideAsItsWidestText_data()
    {
        QTest::addColumn<std::vector<SeasonRecord>>("saved");
        QTest::newRow("four seasons") << Saved();
        QTest::newRow("none") << std::vector<SeasonRecord>();
        std::vector<SeasonRecord> many;
        for (int season = 0; season < 40; ++season) {
            many.push_back(Season("Bravo", season * 37 % 900, season % 10 + 1, "Kabatzaglis",
                1'767'607'200 + std::int64_t {season} * 86'400, false));
        }
        // The widest texts of three columns are put in three different rows, well away from both
        // ends, so measuring only the first rows or the last would give columns that are too
        // narrow.
        many[17].nickname = "Garākā kļička";
        many[23].rating = -1'000'000;
        many[29].finalRankTitle = "Tumsvaldis un vēl";
        QTest::newRow("forty seasons, the widest in the middle") << many;
    }

    void eachColumnIsAsWideAsItsWidestText()
    {
        QFETCH(std::vector<SeasonRecord>, saved);
        const auto window = Shown(saved);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTableView* table = Table(window.get());
        const QHeaderView* header = table->horizontalHeader();

        for (int column = 0; column + 1 < kSeasonColumns; ++column) {
            // Must be read before the next call, which overwrites the width the window chose.
            const int fitted = header->sectionSize(column);
            // Qt's own sizing, which lays out every cell of the column.
            table->resizeColumnToContents(column);
            QCOMPARE(fitted, header->sectionSize(column));
        }
        // The stretched column has to end exactly at the viewport's edge, with neither a gap nor a
        // part to scroll to.
        QCOMPARE(
            header->sectionViewportPosition(kSeasonColumns - 1) + header->sectionSize(kSeasonColumns - 1),
            table->viewport()->width());
    }

    void theTableSortsByEachColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("nicknames");
        const auto points = static_cast<int>(SeasonColumn::Points);
        const auto date = static_cast<int>(SeasonColumn::Date);
        const auto rank = static_cast<int>(SeasonColumn::Rank);
        const auto nickname = static_cast<int>(SeasonColumn::Nickname);
        const auto up = static_cast<int>(Qt::AscendingOrder);
        const auto down = static_cast<int>(Qt::DescendingOrder);
        // Sorted as text, 1020 would come before 150, so Delta would stand ahead of Cēzars.
        QTest::newRow("points as numbers, lowest first")
            << points << up << QStringList {"alfa", "Cēzars", "Bravo", "Delta"};
        QTest::newRow("points, highest first")
            << points << down << QStringList {"Delta", "Bravo", "Cēzars", "alfa"};
        QTest::newRow("date, oldest first") << date << up << QStringList {"Bravo", "Delta", "alfa", "Cēzars"};
        QTest::newRow("date, newest first")
            << date << down << QStringList {"Cēzars", "alfa", "Delta", "Bravo"};
        // By title, Krusttēvs would come before Reketieris; by rank, 6 comes before 8, so Delta
        // precedes Cēzars.
        QTest::newRow("rank, by the ladder not the title")
            << rank << up << QStringList {"alfa", "Bravo", "Delta", "Cēzars"};
        QTest::newRow("rank, highest first")
            << rank << down << QStringList {"Cēzars", "Delta", "Bravo", "alfa"};
        // A comparison by character codes would put every capital before the small a and leave
        // alfa last.
        QTest::newRow("nickname, without regard to case")
            << nickname << up << QStringList {"alfa", "Bravo", "Cēzars", "Delta"};
        QTest::newRow("nickname, backwards")
            << nickname << down << QStringList {"Delta", "Cēzars", "Bravo", "alfa"};
    }

    void theTableSortsByEachColumn()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, nicknames);
        const auto window = Shown();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QHeaderView* header = Table(window.get())->horizontalHeader();

        // Clicks only while the order wanted is not there yet: none for newest first, which the
        // window starts with, one for a column's first order and two for the reverse. More than
        // two would only go round again.
        for (int clicks = 0; clicks < 2; ++clicks) {
            if (header->sortIndicatorSection() != column || header->sortIndicatorOrder() != order) {
                ClickHeader(Table(window.get()), static_cast<SeasonColumn>(column));
            }
        }

        QCOMPARE(header->sortIndicatorSection(), column);
        QCOMPARE(static_cast<int>(header->sortIndicatorOrder()), order);
        QCOMPARE(Column(window.get(), SeasonColumn::Nickname), nicknames);
    }

    // From the first order, newest first, Ctrl and a column's number sort by it, and again the
    // other way round; the new order is said aloud and stays in the table's description.
    void eachColumnSortsByKeyBothWays_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QStringList>("nicknames");
        QTest::addColumn<QString>("heard");
        const auto points = static_cast<int>(SeasonColumn::Points);
        const auto date = static_cast<int>(SeasonColumn::Date);
        const auto rank = static_cast<int>(SeasonColumn::Rank);
        const auto nickname = static_cast<int>(SeasonColumn::Nickname);
        const auto leader = static_cast<int>(SeasonColumn::Leader);
        QTest::newRow("points, lowest first")
            << points << 1 << QStringList {"alfa", "Cēzars", "Bravo", "Delta"}
            << "Kārtots pēc punktiem, mazākie vispirms.";
        QTest::newRow("points, highest first")
            << points << 2 << QStringList {"Delta", "Bravo", "Cēzars", "alfa"}
            << "Kārtots pēc punktiem, lielākie vispirms.";
        // The table starts sorted by date, newest first, so the first press on this column already
        // turns it round, while the other columns begin with their own first order.
        QTest::newRow("date, the other way: oldest first")
            << date << 1 << QStringList {"Bravo", "Delta", "alfa", "Cēzars"}
            << "Kārtots pēc datuma, vecākās vispirms.";
        QTest::newRow("date, newest first again")
            << date << 2 << QStringList {"Cēzars", "alfa", "Delta", "Bravo"}
            << "Kārtots pēc datuma, jaunākās vispirms.";
        QTest::newRow("rank, lowest first") << rank << 1 << QStringList {"alfa", "Bravo", "Delta", "Cēzars"}
                                            << "Kārtots pēc pakāpes, zemākās vispirms.";
        QTest::newRow("rank, highest first") << rank << 2 << QStringList {"Cēzars", "Delta", "Bravo", "alfa"}
                                             << "Kārtots pēc pakāpes, augstākās vispirms.";
        QTest::newRow("nickname, A to Z") << nickname << 1 << QStringList {"alfa", "Bravo", "Cēzars", "Delta"}
                                          << "Kārtots pēc kļičkas, no A līdz Z.";
        QTest::newRow("nickname, Z to A") << nickname << 2 << QStringList {"Delta", "Cēzars", "Bravo", "alfa"}
                                          << "Kārtots pēc kļičkas, no Z līdz A.";
        // Only Delta holds the record, so the other three tie and are ordered by date, in the same
        // direction as the column: January, March, December going up, and the reverse below. Bravo
        // once set a record too but counts as an ordinary season here.
        QTest::newRow("leader last, the rest oldest first")
            << leader << 1 << QStringList {"Bravo", "alfa", "Cēzars", "Delta"}
            << "Kārtots pēc līdera atzīmes, līdera sezona pēdējā.";
        QTest::newRow("leader first, the rest newest first")
            << leader << 2 << QStringList {"Delta", "Cēzars", "alfa", "Bravo"}
            << "Kārtots pēc līdera atzīmes, līdera sezona pirmā.";
    }

    void eachColumnSortsByKeyBothWays()
    {
        QFETCH(int, column);
        QFETCH(int, presses);
        QFETCH(QStringList, nicknames);
        QFETCH(QString, heard);
        const auto window = Shown();
        window->show();
        // Without an active window the application has no focus widget, and the keys below would
        // have nowhere to go.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTableView* table = Table(window.get());
        table->setFocus();
        // Qt numbers the digit keys in a row, so column 0 gives the key 1 and the leader's column,
        // 4, the key 5.
        const auto key = static_cast<Qt::Key>(Qt::Key_1 + column);

        for (int press = 0; press < presses; ++press) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        }

        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), column);
        QCOMPARE(Column(window.get(), SeasonColumn::Nickname), nicknames);
        QCOMPARE(Heard(window.get()), heard);
        // The description opens with the sentence just spoken and goes on to name the keys, so
        // someone who missed the notice can still find both.
        QVERIFY2(Description(table).startsWith(heard + QLatin1Char(' ')), qPrintable(Description(table)));
        QVERIFY2(Description(table).contains(QStringLiteral("Ctrl+1")), qPrintable(Description(table)));
        QCOMPARE(QApplication::focusWidget(), table);
    }

    // A click on a heading sorts as the key does, and is heard the same way.
    void aClickOnAHeadingIsHeardAsTheKey()
    {
        const auto window = Shown();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        ClickHeader(Table(window.get()), SeasonColumn::Rank);

        QCOMPARE(
            Column(window.get(), SeasonColumn::Nickname), QStringList({"alfa", "Bravo", "Delta", "Cēzars"}));
        QCOMPARE(Heard(window.get()), QStringLiteral("Kārtots pēc pakāpes, zemākās vispirms."));
    }

    void rankNumbersKeepClearOfEachOtherAndTheLines_data()
    {
        QTest::addColumn<int>("season");
        QTest::addColumn<qreal>("ratio");
        for (std::size_t season = 0; season < kTimelineCases.size(); ++season) {
            // Each case runs at three ratios. At 1.5 the edges of a box often fall inside a device
            // pixel, where a layout that is clear at whole ratios can still touch.
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                QTest::addRow("%s at %g", kTimelineCases.at(season).name, ratio)
                    << static_cast<int>(season) << ratio;
            }
        }
    }

    void rankNumbersKeepClearOfEachOtherAndTheLines()
    {
        QFETCH(int, season);
        QFETCH(qreal, ratio);
        const TimelineCase& shown = kTimelineCases.at(static_cast<std::size_t>(season));
        const std::vector<DayMark> days = shown.days();
        const QPolygonF rating = Drawn(days, &DayMark::rating);

        const std::vector<PlacedText> numbers
            = RankNumbers(days, kPlot, QFontMetrics(GameFont(TextSize::Small)), ratio);

        // A change may go without its number where no clear place is left, so the count is a lower
        // bound; without it an empty result would pass every check below.
        QVERIFY2(
            static_cast<int>(numbers.size()) >= shown.numbered, qPrintable(QString::number(numbers.size())));
        for (std::size_t number = 0; number < numbers.size(); ++number) {
            const QRectF box = numbers[number].box;
            // The number must stay a unit inside the plot on every side, measured in device pixels
            // like the other checks.
            QVERIFY(
                DevicePixels(QRectF(kPlot).adjusted(1, 1, -1, -1), ratio).contains(DevicePixels(box, ratio)));
            QVERIFY(!TouchesLine(box, rating, 2, ratio));
            QVERIFY(!TouchesLine(box, Drawn(days, &DayMark::money), 2, ratio));
            // Compares only with the numbers before this one, which covers each pair once and
            // never sets a box against itself.
            for (std::size_t other = 0; other < number; ++other) {
                QVERIFY(!Touch(box, numbers[other].box, ratio));
            }
            for (std::size_t day = 0; day < days.size(); ++day) {
                // The box of an arrest cross, 9 by 9 around the day's point on the rating line. It
                // matters only on days with an arrest; the rating line itself is checked for all
                // days above.
                const QRectF cross(rating.at(static_cast<qsizetype>(day)) - QPointF(4.5, 4.5), QSizeF(9, 9));
                QVERIFY(days[day].arrests == 0 || !Touch(box, cross, ratio));
            }
        }
    }

    void theLeadersLabelKeepsClearOfTheRing_data()
    {
        QTest::addColumn<int>("chart");
        QTest::addColumn<qreal>("ratio");
        for (std::size_t chart = 0; chart < kSeasonsCases.size(); ++chart) {
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                QTest::addRow("%s at %g", kSeasonsCases.at(chart).name, ratio)
                    << static_cast<int>(chart) << ratio;
            }
        }
    }

    void theLeadersLabelKeepsClearOfTheRing()
    {
        QFETCH(int, chart);
        QFETCH(qreal, ratio);
        const SeasonsCase& shown = kSeasonsCases.at(static_cast<std::size_t>(chart));
        const QPolygonF seasons(QList<QPointF>(shown.seasons.begin(), shown.seasons.end()));
        const QPointF ringed = seasons.at(shown.ringed);
        const QFontMetrics metrics(GameFont(TextSize::Small));
        const QSizeF size(metrics.horizontalAdvance(QStringLiteral("līderis: 1020")), metrics.height());
        // The room reaches above the plot by the text's height and 8 more, because a record at the
        // very top leaves no place over its line inside the plot. With text 14 high, the top moves
        // from 70 to 49 - 1 = 48.
        const QRectF room = QRectF(kPlot).adjusted(1, -metrics.height() - 8, -1, -1);

        const std::optional<QRectF> label
            = LeaderLabel(size, shown.leaderY, room, SeasonMarks(seasons, ringed, kPlot), ratio);

        // Comes before the label is used, as it is empty when no place was found; these cases all
        // have one.
        QVERIFY(label.has_value());
        // The ring's box is wider than the 7 by 7 of an ordinary season's dot, so the ringed
        // season gets this check as well as the one in the loop.
        QVERIFY(!Touch(*label, QRectF(ringed - QPointF(6.75, 6.75), QSizeF(13.5, 13.5)), ratio));
        for (const QPointF& season : seasons) {
            QVERIFY(!Touch(*label, QRectF(season - QPointF(3.5, 3.5), QSizeF(7, 7)), ratio));
        }
        QVERIFY(!TouchesLine(*label, seasons, 1, ratio));
        QVERIFY(DevicePixels(room, ratio).contains(DevicePixels(*label, ratio)));
        // The record's line runs across the whole room, and the label may stand above or below it
        // but not on it.
        QVERIFY(!TouchesLine(*label,
            QPolygonF({QPointF(room.left(), shown.leaderY), QPointF(room.right(), shown.leaderY)}), 2,
            ratio));
    }

    // The picture of the history's reference page: the season whose rank changed every day, the latest and
    // the leader's, chosen in the table.
    void theSeasonWithTheMostRankChangesIsPictured()
    {
        std::vector<SeasonRecord> saved = Saved();
        // The restless season ends at 901, two above the last step. Delta's 1020 would stand
        // higher than the record it is meant to set, so it is lowered to 700.
        saved[1].rating = 700;
        SeasonRecord& restless = saved.back();
        restless.timeline = RestlessSeason();
        restless.rating = restless.timeline.back().rating;
        restless.finalRank = restless.timeline.back().rank;
        restless.finalRankTitle = "Tumsvaldis";
        restless.newLeader = true;
        // The leader is made from the season's own nickname and points, as the mark appears only
        // where both match and the season is flagged as a new leader.
        const auto window = Shown(saved, {restless.nickname, std::to_string(restless.rating)});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // The first day has nothing to change from, so 150 days with a new rank each day make 149
        // changes.
        QVERIFY2(
            Description(Find(window.get(), "picTimeline")).contains(QStringLiteral("pakāpes maiņas: 149")),
            qPrintable(Description(Find(window.get(), "picTimeline"))));
        const QString file = QStringLiteral(TUMSVALDIS_SCREENSHOT_DIR "/history-window-rank-changes.png");
        QVERIFY2(window->grab().save(file), qPrintable(file));
    }

    void theLeadersSeasonIsMarked_data()
    {
        QTest::addColumn<QString>("boss");
        QTest::addColumn<QString>("punkti");
        QTest::addColumn<QStringList>("marks");
        // The marks are listed by rows, newest first: Cēzars, alfa, Delta, Bravo. An empty entry
        // is a row without a mark.
        const QString mark = QStringLiteral("līderis");
        QTest::newRow("the season that set the record") << "Delta"
                                                        << "1020" << QStringList {{}, {}, mark, {}};
        QTest::newRow("an older record") << "Bravo"
                                         << "300" << QStringList {{}, {}, {}, mark};
        // Nickname and points both fit this season, but it is not flagged as a new leader, so it
        // stays unmarked.
        QTest::newRow("points that set no record") << "alfa"
                                                   << "-40" << QStringList {{}, {}, {}, {}};
        QTest::newRow("another nickname with the points") << "Bravo"
                                                          << "1020" << QStringList {{}, {}, {}, {}};
        QTest::newRow("no record") << "Rekordu nav!"
                                   << "0" << QStringList {{}, {}, {}, {}};
    }

    void theLeadersSeasonIsMarked()
    {
        QFETCH(QString, boss);
        QFETCH(QString, punkti);
        QFETCH(QStringList, marks);

        const auto window = Shown(Saved(), {boss.toStdString(), punkti.toStdString()});

        QCOMPARE(Column(window.get(), SeasonColumn::Leader), marks);
    }

    void theLeaderRecordIsTheLatestSeasonThatSetIt_data()
    {
        QTest::addColumn<QString>("punkti");
        QTest::addColumn<int>("season");
        // The test appends a copy of the first season, so indexes 0 and 4 both fit the record and
        // the later one must be found.
        QTest::newRow("set twice: the later") << "300" << 4;
        QTest::newRow("the points differ") << "310" << -1;
        QTest::newRow("not a number") << "<punkti>" << -1;
        // The text has to be a number as a whole; reading just its leading digits would give 300
        // and wrongly find Bravo.
        QTest::newRow("a number and more") << "300x" << -1;
    }

    void theLeaderRecordIsTheLatestSeasonThatSetIt()
    {
        QFETCH(QString, punkti);
        QFETCH(int, season);
        std::vector<SeasonRecord> saved = Saved();
        saved.push_back(saved.front());

        const std::optional<std::size_t> found = LeaderSeason(saved, {"Bravo", punkti.toStdString()});

        // Minus one stands for no season found, since the data rows hold plain numbers.
        QCOMPARE(found ? static_cast<int>(*found) : -1, season);
    }

    void noRecordHasNoPointsToDraw()
    {
        // The nickname decides, not the points: the text for no leader gives nothing to draw,
        // while a named leader with 0 points gives a real record at zero.
        QCOMPARE(LeaderPoints({NoLeader(), "0"}), std::nullopt);
        QCOMPARE(LeaderPoints({"Bravo", "0"}), std::optional<int>(0));
    }

    // Ratings a damaged file may hold, as far apart as they go.
    void theAxisSpansTheWidestRange()
    {
        const std::vector<int> values {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
        const ValueAxis axis(values);
        const QRect plot(0, 0, 100, 200);
        QCOMPARE(axis.Y(values[0], plot), static_cast<qreal>(plot.bottom()));
        // The distance between these two values does not fit in an int, so an axis that subtracted
        // them as ints would overflow. In this plot the lowest lies at 199, the highest at -1, and
        // 0 within one unit of the middle, 99.
        QCOMPARE(axis.Y(values[1], plot), static_cast<qreal>(plot.bottom() - plot.height()));
        QVERIFY(qAbs(axis.Y(0, plot) - (plot.bottom() - plot.height() / 2.0)) < 1);
    }

    void thePointsLineShowsTheBestTheAverageAndTheLast_data()
    {
        QTest::addColumn<int>("seasons");
        QTest::addColumn<QString>("line");
        // The average is rounded: 300 + 1020 - 40 + 150 = 1430, and a quarter of it, 357.5, is
        // shown as 358.
        QTest::newRow("four seasons") << 4 << "Tavi punkti: labākie 1020, vidēji 358, pēdējie 150";
        QTest::newRow("one season") << 1 << "Tavi punkti: labākie 300, vidēji 300, pēdējie 300";
        QTest::newRow("none yet") << 0 << "Vēl nav nevienas pabeigtas sezonas.";
    }

    void thePointsLineShowsTheBestTheAverageAndTheLast()
    {
        QFETCH(int, seasons);
        QFETCH(QString, line);
        std::vector<SeasonRecord> saved = Saved();
        // Keeps the oldest seasons, so a single one is Bravo's, which is then best, average and
        // last at once.
        saved.resize(static_cast<std::size_t>(seasons));

        const auto window = Shown(saved);

        QCOMPARE(Find<QLabel>(window.get(), "lblPoints")->text(), line);
        QCOMPARE(Find<QLabel>(window.get(), "lblPoints")->textFormat(), Qt::PlainText);
        QCOMPARE(Description(window.get()), line);
    }

    void theChartsAreDescribedByTheSelectedSeason()
    {
        const std::vector<SeasonRecord> saved = Saved();
        const auto window = Shown(saved);
        QWidget* timeline = Find(window.get(), "picTimeline");
        QWidget* seasons = Find(window.get(), "picSeasons");
        // Describes all seasons together, so it must stay the same whichever row is selected.
        const QString allSeasons = QString::fromStdString(PointsSummary(saved, "1020"));

        QCOMPARE(QAccessible::queryAccessibleInterface(timeline)->role(), QAccessible::Chart);
        QCOMPARE(QAccessible::queryAccessibleInterface(seasons)->role(), QAccessible::Chart);
        // No row has been selected by the test yet: the window starts on the newest season.
        QCOMPARE(Description(timeline), QString::fromStdString(TimelineSummary(saved[3])));
        QCOMPARE(Description(seasons), allSeasons);

        SelectRow(Table(window.get()), 3);
        QCOMPARE(Description(timeline), QString::fromStdString(TimelineSummary(saved[0])));
        // Makes sure the two summaries differ; otherwise a description that never changed would
        // pass the line above.
        QVERIFY(Description(timeline) != QString::fromStdString(TimelineSummary(saved[3])));
        QCOMPARE(Description(seasons), allSeasons);

        ClickHeader(Table(window.get()), SeasonColumn::Points);
        // After sorting by points, the top row is alfa with -40, the third season saved. This
        // shows that a row is traced to its season through the sorting and not by its position in
        // the date order.
        SelectRow(Table(window.get()), 0);
        QCOMPARE(Description(timeline), QString::fromStdString(TimelineSummary(saved[2])));
    }

    void theTableIsATableToAScreenReader()
    {
        const auto window = Shown();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table(window.get()));

        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells != nullptr);
        QCOMPARE(cells->rowCount(), 4);
        QCOMPARE(cells->columnCount(), 5);
        QCOMPARE(cells->cellAt(0, static_cast<int>(SeasonColumn::Nickname))->text(QAccessible::Name),
            QStringLiteral("Cēzars"));
        // Row 2 is Delta's, the season that holds the record.
        QCOMPARE(cells->cellAt(2, static_cast<int>(SeasonColumn::Leader))->text(QAccessible::Name),
            QStringLiteral("līderis"));
        QCOMPARE(cells->columnDescription(static_cast<int>(SeasonColumn::Points)), QStringLiteral("Punkti"));
    }

    void tabGoesFromTheTableToEachChartAndEscapeCloses()
    {
        const auto window = Shown();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        Table(window.get())->setFocus();

        // A table view by default uses Tab to step from cell to cell, so this also checks that Tab
        // leaves the table at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find(window.get(), "picTimeline"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find(window.get(), "picSeasons"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        QVERIFY(!window->isVisible());
    }

    void theWindowIsNotMadeAsTheMainWindowStarts()
    {
        SaveSeasons(Saved());
        // Taken after the seasons are saved, so that openings made by the saving do not count
        // against the start.
        const int readsBefore = run->files.opens[kHistoryKey];

        QVERIFY(StartAndActivate(40, 64));

        QCOMPARE(run->shell.frmHistory(), nullptr);
        QCOMPARE(run->files.opens[kHistoryKey], readsBefore);
        // Looks through all top-level windows as well, which would reveal a history window that
        // the shell did not report.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY(qobject_cast<HistoryWindow*>(window) == nullptr);
        }
    }

    void f3OpensTheHistoryReadFromTheGameFolderWithoutWritingIt()
    {
        SaveSeasons(Saved());
        run->files.files["top.dat"] = "Delta\r\n1020\r\n";
        QVERIFY(StartAndActivate(40, 64));
        // Copied after the start, so only what opening the history does is compared. The whole set
        // of files is held, and a changed, added or removed one would show.
        const auto filesBefore = run->files.files;

        QTest::keyClick(Main(), Qt::Key_F3);

        HistoryWindow* window = OpenedHistory();
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("Vēsture"));
        QCOMPARE(Column(window, SeasonColumn::Nickname), QStringList({"Cēzars", "alfa", "Delta", "Bravo"}));
        QCOMPARE(Column(window, SeasonColumn::Leader), QStringList({{}, {}, QStringLiteral("līderis"), {}}));
        QCOMPARE(run->files.files, filesBefore);
    }

    void aClickOnTheLeaderBoxOpensTheHistory_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("the leader's nickname") << "lblBoss";
        QTest::newRow("the leader's points") << "lblPunkti";
        QTest::newRow("the caption Līderis:") << "Label11";
        QTest::newRow("the caption Reitings:") << "Label12";
    }

    void aClickOnTheLeaderBoxOpensTheHistory()
    {
        QFETCH(QString, label);
        SaveSeasons(Saved());
        QVERIFY(StartAndActivate(40, 64));

        // The temporary made from the label lives until the call ends, so the pointer into it
        // stays valid throughout.
        Click(Main(), label.toLatin1().constData());

        HistoryWindow* window = OpenedHistory();
        QVERIFY(window != nullptr);
        QCOMPARE(Table(window)->model()->rowCount(), 4);
    }

    void eachOpeningReadsTheHistoryAfresh()
    {
        std::vector<SeasonRecord> saved = Saved();
        SaveSeasons({saved.begin(), saved.begin() + 2});
        QVERIFY(StartAndActivate(40, 64));
        QTest::keyClick(Main(), Qt::Key_F3);
        HistoryWindow* window = OpenedHistory();
        QVERIFY(window != nullptr);
        QCOMPARE(Table(window)->model()->rowCount(), 2);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(OpenedHistory() == nullptr);
        // The later two are appended while the window is closed, so they can appear only if the
        // next opening reads the file again.
        SaveSeasons({saved.begin() + 2, saved.end()});
        Main()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main()));

        QTest::keyClick(Main(), Qt::Key_F3);

        // The same window is used again; a second one would leave the first behind.
        QCOMPARE(OpenedHistory(), window);
        QCOMPARE(Column(window, SeasonColumn::Nickname), QStringList({"Cēzars", "alfa", "Delta", "Bravo"}));
    }

    // The season is saved as its game ends, and the next game reads the record it set.
    void anOpenHistoryShowsTheSeasonJustWonOnceTheNextGameStarts()
    {
        QVERIFY(StartAndActivate(40, 57));
        QTest::keyClick(Main(), Qt::Key_F3);
        HistoryWindow* window = OpenedHistory();
        QVERIFY(window != nullptr);
        QCOMPARE(Table(window)->model()->rowCount(), 0);
        State().Diena.Set(150);
        run->random.Queue({100, 77});
        MessageSeen seen;
        // Has to be set up before the click, because the message appears while the click is still
        // being handled and waits there for its answer.
        AnswerNextMessage(QStringLiteral("Labi"), &seen);
        Click(Main(), "cmdGo");
        // The main window goes away as the game ends, and the next game may be started only after
        // that.
        QTRY_VERIFY(Main() == nullptr);
        run->random.Queue({40, 64});

        run->shell.GameSession().StartNextGame({"Jānis", "30", "Vilks"});

        QCOMPARE(seen.title, QStringLiteral("Jauns līderis"));
        // The window was never closed or reopened, yet it now holds the ended season. The nickname
        // is the ended game's; Vilks belongs to the game just started and has no season yet.
        QCOMPARE(Column(window, SeasonColumn::Nickname), QStringList {QStringLiteral("<Klicka>")});
        QCOMPARE(Column(window, SeasonColumn::Leader), QStringList {QStringLiteral("līderis")});
    }
};

} // namespace tumsvaldis::ui::testing

// Supplies main(), which makes the application and runs the private slots. The generated file
// after it is included because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(tumsvaldis::ui::testing::HistoryWindowTest)
#include "history_window_test.moc"
