// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_texts.h"
#include "terminal/history_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tumsvaldis::terminal {
namespace {

using Lines = std::vector<std::string>;

// Four days whose rating climbs from 0 to 16 with an arrest on day 2 and a rank gained on day 4.
SeasonRecord FourDays()
{
    SeasonRecord season;
    season.nickname = "Žurka";
    season.rating = 16;
    season.finalRank = 2;
    season.finalRankTitle = "Kabatzaglis";
    season.arrests = 1;
    // Each entry is one day: the rating comes first, the rank third and the day's arrests fourth.
    // The last day agrees with the season's own rating of 16 and rank of 2, and the arrests add up
    // to its 1.
    season.timeline = {{0, 0, 1, 0}, {4, 10, 1, 1}, {8, 20, 1, 0}, {16, 40, 2, 0}};
    return season;
}

struct ChartCase {
    const char* name;
    ChartLetters letters;
    Lines lines;
};

void PrintTo(const ChartCase& param, std::ostream* out) { *out << param.name; }

class TimelineChart : public ::testing::TestWithParam<ChartCase> { };

TEST_P(TimelineChart, DrawsEachDayAsABar)
{
    // Forty columns are far more than four days need, so each day gets a column of its own.
    EXPECT_EQ(TimelineChartLines(FourDays(), GetParam().letters, 40), GetParam().lines);
}

// Eight rows cover the 16 points, two points to a row: rating 4 fills two rows, 8 fills four and
// 16 all eight, while day 1 at 0 leaves its column blank. Under the axis come the marks, with x
// below day 2 and ^ below day 4, then the first and last day's numbers and the legend. Both letter
// sets must give the same picture, only in other characters.
INSTANTIATE_TEST_SUITE_P(Letters, TimelineChart,
    ::testing::Values(ChartCase {"Blocks", ChartLetters::Blocks,
                          {"16 │   █", "   │   █", "   │   █", "   │   █", "   │  ██", "   │  ██", "   │ ███",
                              " 0 │ ███", "   └────", "     x ^", "    1  4",
                              "    reitings pa dienām; x: arests, ^: pakāpe augstāk, v: pakāpe zemāk"}},
        ChartCase {"Ascii", ChartLetters::Ascii,
            {"16 |   #", "   |   #", "   |   #", "   |   #", "   |  ##", "   |  ##", "   | ###", " 0 | ###",
                "   +----", "     x ^", "    1  4",
                "    reitings pa dienām; x: arests, ^: pakāpe augstāk, v: pakāpe zemāk"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimelineChartWidth, PutsSeveralDaysInAColumnOfANarrowScreen)
{
    SeasonRecord season = FourDays();
    season.timeline.insert(season.timeline.end(), season.timeline.begin(), season.timeline.end());
    const Lines lines = TimelineChartLines(season, ChartLetters::Ascii, 8);
    // The label, a space and the axis leave four columns for eight days: each column shows its
    // second day and marks what happened on either.
    EXPECT_EQ(lines.at(0), "16 | # #");
    // The columns show the ratings 4, 16, 4 and 16, so all four reach the bottom row but only the
    // second and fourth reach the top one.
    EXPECT_EQ(lines.at(7), " 0 |####");
    // The third column covers day 5, where the rank falls from 2 back to 1, and day 6 with its
    // arrest. There is room for one mark, and it is the x.
    EXPECT_EQ(lines.at(9), "    x^x^");
}

TEST(TimelineChartScale, StartsBelowZeroForANegativeRating)
{
    SeasonRecord season = FourDays();
    // From -8 to 8 is again 16 points in eight rows. Bars rise from the lowest rating, not from
    // zero: -8 has none, 0 fills the lower four rows and 8 fills them all.
    season.timeline = {{-8, 0, 1, 0}, {0, 0, 1, 0}, {8, 0, 1, 0}};
    const Lines lines = TimelineChartLines(season, ChartLetters::Ascii, 40);
    EXPECT_EQ(lines.at(0), " 8 |  #");
    EXPECT_EQ(lines.at(3), "   |  #");
    EXPECT_EQ(lines.at(4), "   | ##");
    EXPECT_EQ(lines.at(7), "-8 | ##");
}

// Pins the time zone to UTC for each test and puts the old one back afterwards, because the table
// shows the end of a season as a local time and the expected texts hold fixed hours.
class HistoryTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        // The text is copied because the setenv below may change or free what getenv pointed to.
        // No value means that TZ was not set at all, which is different from set but empty.
        savedZone_ = zone == nullptr ? std::nullopt : std::optional<std::string>(zone);
        setenv("TZ", "UTC", 1);
        // Makes the C library read TZ again; changing the variable alone need not reach its time
        // functions.
        tzset();
    }
    void TearDown() override
    {
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            // Setting an empty TZ here would leave later tests in another zone than the one they
            // started with.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> savedZone_;
};

TEST_F(HistoryTable, ShowsTheNewestFirstWithTheYear)
{
    SeasonRecord older = FourDays();
    // This is 20:06:38 UTC on 16 December 2026, and the table drops the seconds. The newer season
    // ends 86400 seconds later, at the same hour of the next day.
    older.endedAt = 1'797'451'598;
    SeasonRecord newer = FourDays();
    newer.endedAt = 1'797'537'998;
    newer.nickname = "Ķēniņš\x1b[31m";
    newer.rating = 1250;
    newer.newLeader = true;
    // Seasons go in oldest first and come out newest first, with number 1 for the newest. The
    // escape byte in the nickname shows as a question mark, and the columns are padded by letters,
    // not bytes, so that Latvian names stay aligned.
    EXPECT_EQ(HistoryTableLines({older, newer}, 5),
        (Lines {" Nr.  Beigās             Kļička         Punkti  Līderis   Pakāpe",
            "  1.  2026-12-17 20:06   Ķēniņš?[31m      1250  *         2 Kabatzaglis",
            "  2.  2026-12-16 20:06   Žurka              16            2 Kabatzaglis"}));
    // The limit counts seasons only; the heading comes on top of it.
    EXPECT_EQ(HistoryTableLines({older, newer}, 1).size(), 2U);
}

TEST_F(HistoryTable, ViewSaysWhichRowsThereAre)
{
    const std::vector<SeasonRecord> seasons {FourDays(), FourDays()};
    EXPECT_EQ(HistoryViewLines(seasons, 3, {}, "0"), Lines {"Tabulā nav 3. rindas; ir rindas no 1 līdz 2."});
    EXPECT_EQ(
        HistoryViewLines(seasons, -3, {}, "0"), Lines {"Tabulā nav -3. rindas; ir rindas no 1 līdz 2."});
    // With no seasons at all, even row 1 gets this message and not one about a range of rows. The
    // leader's record is quoted as text, or said to be missing when there is none.
    EXPECT_EQ(HistoryViewLines({}, 1, {}, "7"), Lines {"Pabeigtu sezonu vēl nav. Līdera rekords: 7."});
    EXPECT_EQ(
        HistoryViewLines({}, 1, {}, std::nullopt), Lines {"Pabeigtu sezonu vēl nav. Līdera rekorda nav."});
}

// A record's points from a hostile Top.dat that would retitle the terminal and clear its screen.
TEST_F(HistoryTable, ShowsTheRecordsControlCharactersAsQuestionMarks)
{
    const std::string points = "\x1b]0;PWNED\x07\x1b[2J";
    const std::vector<SeasonRecord> seasons {FourDays()};
    // Each control byte gives one question mark, so the bell and the escape that follows it give
    // two, and the printable rest stays. With a single season the best, average and last points
    // are all 16.
    EXPECT_EQ(HistoryListingLines(seasons, points).back(),
        "Sezonas: 1; labākie punkti 16, vidēji 16, pēdējā sezonā 16. Līdera rekords: ?]0;PWNED??[2J.");
    // The view of one season must close with the same summary line as the listing.
    EXPECT_EQ(HistoryViewLines(seasons, 1, {}, points).back(), HistoryListingLines(seasons, points).back());
    EXPECT_EQ(HistoryViewLines({}, 1, {}, points),
        Lines {"Pabeigtu sezonu vēl nav. Līdera rekords: ?]0;PWNED??[2J."});
}

// Ratings a damaged file may hold, as far apart as they go.
TEST_F(HistoryTable, ChartsTheWidestRangeOfRatings)
{
    SeasonRecord season = FourDays();
    constexpr int kHighest = std::numeric_limits<int>::max();
    constexpr int kLowest = std::numeric_limits<int>::min();
    // The distance between the two ends is 4294967295, more than an int can hold, so the scale has
    // to be worked out in a wider type.
    season.timeline = {{kHighest, 0, 1, 0}, {0, 0, 1, 0}, {kLowest, 0, 1, 0}};
    const Lines lines = TimelineChartLines(season, ChartLetters::Ascii, 80);
    // Ends the test here if the chart is too short, before the lines below are read by index
    // without a check.
    ASSERT_GE(lines.size(), 8U);
    EXPECT_EQ(lines[0], " 2147483647 |#");
    EXPECT_EQ(lines[3], "            |#");
    // Zero lies halfway up the range, so the second day's bar fills the lower four rows of eight.
    // The lowest day has no bar, and the labels are padded to the eleven characters of the longest
    // one.
    EXPECT_EQ(lines[4], "            |##");
    EXPECT_EQ(lines[7], "-2147483648 |##");
}

TEST(HistoryRows, FitTheScreenWithTheChart)
{
    // The last value is the screen's height, and 0 stands for a height that is not known.
    EXPECT_EQ(TableRowsFor({ChartLetters::Blocks, 80, 0}), 10U);
    EXPECT_EQ(TableRowsFor({ChartLetters::Blocks, 80, 40}), 18U);
    // Forty lines gave 18 rows, which leaves 22 for everything else. Twelve lines are fewer than
    // that, and the table still gets three rows.
    EXPECT_EQ(TableRowsFor({ChartLetters::Blocks, 80, 12}), 3U);
}

} // namespace
} // namespace tumsvaldis::terminal
