// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the history window, "Vēsture", as the game opens it: the window made, the history read
// from its file and shown in the table, and the window painted with both charts; with a history of
// 1,000 seasons against one of a single season. bench/history runs this and prints the ratio.
#include "game/leader_record.h"
#include "played_seasons.h"
#include "tests/support/memory_store.h"
#include "ui/history/history_window.h"

#include <QTest>

#include <array>

namespace tumsvaldis::ui {
namespace {

constexpr std::array kSeasons {1, 1000};

class HistoryBench final : public QObject {
    Q_OBJECT

private slots:
    static void openHistory_data();
    static void openHistory();
};

void HistoryBench::openHistory_data()
{
    QTest::addColumn<int>("seasons");
    for (const int seasons : kSeasons) {
        QTest::addRow("%d", seasons) << seasons;
    }
}

void HistoryBench::openHistory()
{
    QFETCH(int, seasons);
    testing::MemoryStore files;
    files.files["vesture.csv"] = bench::PlayedSeasonsFile(seasons);
    const LeaderRecord leader {"Žurka", "1099"};
    QBENCHMARK
    {
        HistoryWindow window(files);
        window.Refresh(leader);
        const QPixmap painted = window.grab();
        QVERIFY(!painted.isNull());
    }
}

} // namespace
} // namespace tumsvaldis::ui

QTEST_MAIN(tumsvaldis::ui::HistoryBench)
#include "history_bench.moc"
