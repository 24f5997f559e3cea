// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_texts.h"
#include "season_sample.h"

#include <gtest/gtest.h>

#include <vector>

namespace tumsvaldis {
namespace {

using testing::SampleSeason;

TEST(TimelineSummary, TellsTheRangeTheBestDayTheArrestsAndTheRankChanges)
{
    SeasonRecord season = SampleSeason(0);
    season.arrests = 2;
    season.money = 990;
    // The rating 12 comes on days 2 and 4, and the earlier day is named as the best. The ranks run
    // 1, 2, 1, 2, 2, which makes three changes, going down counted like going up.
    season.timeline = {{4, 10, 1, 0}, {12, 30, 2, 1}, {-6, 30, 1, 1}, {12, 90, 2, 0}, {9, 990, 2, 0}};
    EXPECT_EQ(TimelineSummary(season),
        "5 dienās reitings bija no -6 līdz 12, augstākais 2. dienā. Aresti: 2, pakāpes maiņas: 3, navars "
        "beigās: 990.");
}

TEST(TimelineSummary, SaysWhenTheDaysAreNotKnown)
{
    SeasonRecord season = SampleSeason(0);
    // Without days there is no range or best day to tell, so one fixed sentence replaces the whole
    // summary.
    season.timeline.clear();
    EXPECT_EQ(TimelineSummary(season), "Sezonas dienu gaita nav zināma.");
}

TEST(PointsSummary, TellsTheCountTheBestTheAverageTheLastAndTheRecord)
{
    const std::vector<SeasonRecord> seasons {
        SampleSeason(10), SampleSeason(-5), SampleSeason(30), SampleSeason(4)};
    // The average is 39 / 4 = 9.75, shown as 10; the last season is the last in the list, not the
    // best.
    EXPECT_EQ(PointsSummary(seasons, "250"),
        "Sezonas: 4; labākie punkti 30, vidēji 10, pēdējā sezonā 4. Līdera rekords: 250.");
}

TEST(PointsSummary, RoundsTheAverage)
{
    // 3 / 2 = 1.5 goes up to 2, while 4 / 3 = 1.33 goes down to 1.
    EXPECT_EQ(OverviewOf(std::vector<SeasonRecord> {SampleSeason(1), SampleSeason(2)}).average, 2);
    EXPECT_EQ(
        OverviewOf(std::vector<SeasonRecord> {SampleSeason(1), SampleSeason(1), SampleSeason(2)}).average, 1);
}

TEST(PointsSummary, SaysWhenNoSeasonIsFinished)
{
    // No seasons means no average to divide for; the leader's record is still told.
    EXPECT_EQ(PointsSummary({}, "0"), "Pabeigtu sezonu vēl nav. Līdera rekords: 0.");
}

} // namespace
} // namespace tumsvaldis
