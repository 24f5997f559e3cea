// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/csv_line.h"
#include "history/iso_time.h"
#include "history/season_line.h"
#include "season_sample.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tumsvaldis {
namespace {

using testing::SampleSeason;

// Compares whole records, so a field that is written but not read, or the other way round, shows
// up here.
TEST(SeasonLine, ReadsBackWhatItWrites)
{
    const SeasonRecord season = SampleSeason(77);
    EXPECT_EQ(ParseSeasonLine(SeasonLine(season)), season);
}

TEST(SeasonLine, IsTheDocumentedColumns)
{
    EXPECT_EQ(SeasonHeaderLine(),
        "ended,name,age,nickname,rating,final_rank,final_rank_title,highest_rank,money,crimes,arrests,"
        "bribes_paid,bribes_refused,new_leader,timeline");
    // Fixes the format byte for byte, since files already written depend on it. The name holds a
    // comma and quote marks, so it is quoted and its inner quotes are doubled; the days are joined
    // by semicolons and the four numbers of a day by colons.
    EXPECT_EQ(SeasonLine(SampleSeason(77)),
        "2026-12-16T20:06:38Z,\"Jānis, \"\"Mazais\"\"\",25,Žurka,77,3,Kabatzaglis,4,1234,140,2,1,1,1,"
        "5:40:1:0;-3:40:1:1;77:1234:3:1");
}

// "ended" is not a time, so a header met among the seasons is passed over like any damaged line.
TEST(SeasonLine, TheHeaderIsNoSeason) { EXPECT_EQ(ParseSeasonLine(SeasonHeaderLine()), std::nullopt); }

// Each row makes its line inside the test, so that a fault in the line's writing fails that row
// instead of the whole program before any test runs.
struct DamagedLine {
    std::string label;
    std::string (*line)();
};

void PrintTo(const DamagedLine& damaged, std::ostream* out) { *out << damaged.label; }

std::string Sample() { return SeasonLine(SampleSeason(77)); }

// Changes the first match only, so the rows give neighbouring cells to pin down the place: ",77,"
// is the rating and cannot match the "77:1234" of the last day.
std::string Replaced(std::string line, const std::string& from, const std::string& to)
{
    const std::size_t at = line.find(from);
    if (at == std::string::npos) {
        // Says which piece is missing if the sample ever changes. It is thrown while the test
        // runs, so GoogleTest reports it as a failure of that row.
        throw std::invalid_argument("the sample line has no \"" + from + "\"");
    }
    return line.replace(at, from.size(), to);
}

class DamagedSeasonLine : public ::testing::TestWithParam<DamagedLine> { };

TEST_P(DamagedSeasonLine, IsNoSeason) { EXPECT_EQ(ParseSeasonLine(GetParam().line()), std::nullopt); }

// Each row spoils one thing in a line that otherwise reads well, so a refusal can have only that
// cause. 99999999999 does not fit in 32 bits. In InvalidUtf8 the byte C5 needs a continuation byte
// but meets a bracket; in OverlongUtf8 C0 AF spells a slash in two bytes, which UTF-8 forbids.
INSTANTIATE_TEST_SUITE_P(Lines, DamagedSeasonLine,
    ::testing::Values(DamagedLine {"Empty", [] { return std::string(); }},
        DamagedLine {"OneColumnShort", [] { return Replaced(Sample(), ",Žurka", ""); }},
        DamagedLine {"OneColumnMore", [] { return Sample() + ",7"; }},
        DamagedLine {"RatingNotANumber", [] { return Replaced(Sample(), ",77,", ",7x,"); }},
        DamagedLine {"RatingTooLarge", [] { return Replaced(Sample(), ",77,", ",99999999999,"); }},
        DamagedLine {"RankBeyondTen", [] { return Replaced(Sample(), ",77,3,", ",77,11,"); }},
        DamagedLine {"NegativeCrimes", [] { return Replaced(Sample(), ",140,", ",-140,"); }},
        DamagedLine {"NewLeaderNotAFlag", [] { return Replaced(Sample(), ",1,1,1,5:", ",1,1,yes,5:"); }},
        DamagedLine {"DateWithoutYear", [] { return Replaced(Sample(), "2026-12-16T", "12-16T"); }},
        DamagedLine {"DayMarkShort", [] { return Replaced(Sample(), "-3:40:1:1", "-3:40:1"); }},
        DamagedLine {"DayMarkRankZero", [] { return Replaced(Sample(), "-3:40:1:1", "-3:40:0:1"); }},
        DamagedLine {"EmptyDay", [] { return Replaced(Sample(), ";-3:40:1:1;", ";;"); }},
        DamagedLine {"OpenQuote", [] { return Replaced(Sample(), ",Žurka,", ",\"Žurka,"); }},
        DamagedLine {"InvalidUtf8", [] { return Replaced(Sample(), "Žurka", "\xC5\x28urka"); }},
        DamagedLine {"OverlongUtf8", [] { return Replaced(Sample(), "Žurka", "\xC0\xAFurka"); }}),
    [](const auto& info) { return testing::TestName(info.param.label); });

// A text from another's file (a catalogue's rank title, say) that a spreadsheet would run.
class FormulaText : public ::testing::TestWithParam<std::string> { };

TEST_P(FormulaText, IsWrittenAsTextAndReadBackAsItWas)
{
    SeasonRecord season = SampleSeason(-5);
    season.name = GetParam();
    season.age = GetParam();
    season.nickname = GetParam();
    season.finalRankTitle = GetParam();
    const std::string line = SeasonLine(season);
    // A line that cannot be split gives no cells, and the count below then stops the test before a
    // cell is reached by index.
    const std::vector<std::string> cells = SplitCsvFields(line).value_or(std::vector<std::string> {});
    ASSERT_EQ(cells.size(), 15U);
    // The cells of the name, the age, the nickname and the final rank's title, the four texts set
    // above.
    for (const std::size_t text : {1U, 2U, 3U, 6U}) {
        // Exactly one apostrophe is put in front, and reading takes exactly one away. A text that
        // starts with an apostrophe needs its own too: "'Jānis" is written with two, or it would
        // come back as "Jānis".
        EXPECT_EQ(cells[text], "'" + GetParam()) << "column " << text;
    }
    // The rating also starts with a minus but is written as a number, so it gets no apostrophe.
    EXPECT_EQ(cells[4], "-5");
    EXPECT_EQ(ParseSeasonLine(line), season);
}

// The texts hold signs that GoogleTest does not allow in a test name, so they go through TestName
// first.
INSTANTIATE_TEST_SUITE_P(Texts, FormulaText,
    ::testing::Values("=HYPERLINK(\"http://x.lv/\"&B2,\"Atmarozs\")", "+1", "-2+3", "@SUM(A1:A2)", "\tJānis",
        "'", "'Jānis", "'=1"),
    [](const auto& info) { return testing::TestName(info.param); });

TEST(SeasonLine, KeepsNumbersAndPlainTextsAsTheyAre)
{
    SeasonRecord season = SampleSeason(-5);
    season.money = -20;
    season.timeline = {{-5, -20, 1, 0}};
    // The signs stand inside the text and not at its start, so the name is written unchanged.
    season.name = "Jānis-2=3";
    const std::vector<std::string> cells
        = SplitCsvFields(SeasonLine(season)).value_or(std::vector<std::string> {});
    ASSERT_EQ(cells.size(), 15U);
    EXPECT_EQ(cells[1], "Jānis-2=3");
    EXPECT_EQ(cells[4], "-5");
    EXPECT_EQ(cells[8], "-20");
    // The days are a text made of several numbers, so a leading minus gets the apostrophe here,
    // unlike the rating and the money, which are plain numbers. Reading must remove it before the
    // days are parsed.
    EXPECT_EQ(cells[14], "'-5:-20:1:0");
    EXPECT_EQ(ParseSeasonLine(SeasonLine(season)), season);
}

TEST(SeasonColumns, ReadsTheColumnsByTheirNamesAndKeepsOthers)
{
    // All known columns in another order, with a foreign one among them; cells must be matched by
    // the header's names and not by position.
    const auto columns = SeasonColumns::FromHeader(
        "nickname,piezīmes,timeline,rating,ended,name,age,final_rank,final_rank_title,highest_rank,money,"
        "crimes,arrests,bribes_paid,bribes_refused,new_leader");
    ASSERT_TRUE(columns);
    EXPECT_TRUE(columns->HoldsAllOurs());
    const std::string line = "Žurka,\"laba, ļoti\",5:40:1:0,77,2026-12-16T20:06:38Z,Jānis,25,3,Kabatzaglis,4,"
                             "1234,140,2,1,1,1";
    const std::optional<SeasonRecord> season = columns->Parse(line);
    ASSERT_TRUE(season);
    EXPECT_EQ(season->nickname, "Žurka");
    EXPECT_EQ(season->rating, 77);
    EXPECT_EQ(season->timeline, (std::vector<DayMark> {{5, 40, 1, 0}}));
    EXPECT_EQ(season->otherColumns, (std::map<std::string, std::string> {{"piezīmes", "laba, ļoti"}}));
    // Writing uses the order of the same header and quotes the foreign value again for its comma,
    // so the line comes back byte for byte.
    EXPECT_EQ(columns->Line(*season), line);
}

TEST(SeasonColumns, TakesAMissingColumnAsUnknown)
{
    const auto columns = SeasonColumns::FromHeader("ended,nickname,rating");
    ASSERT_TRUE(columns);
    EXPECT_FALSE(columns->HoldsAllOurs());
    const std::optional<SeasonRecord> season = columns->Parse("2026-12-16T20:06:38Z,Žurka,77");
    ASSERT_TRUE(season);
    EXPECT_EQ(season->rating, 77);
    // Zero stands for a rank that is not known; real ranks run from 1 to 10.
    EXPECT_EQ(season->finalRank, 0);
    EXPECT_TRUE(season->timeline.empty());
    // Gives a new set of columns and leaves the one read from the file as it was.
    const SeasonColumns all = columns->WithOursAdded();
    EXPECT_TRUE(all.HoldsAllOurs());
    // The values that stood for unknown must survive being written under the full header and read
    // again; otherwise widening an old file would make its seasons unreadable.
    EXPECT_EQ(all.Parse(all.Line(*season)), season);
}

struct TimelineCase {
    std::string field;
    // No value means that the whole field is refused; an empty list is a valid field without days.
    std::optional<std::vector<DayMark>> days;
};

void PrintTo(const TimelineCase& timeline, std::ostream* out) { *out << timeline.field; }

class TimelineText : public ::testing::TestWithParam<TimelineCase> { };

TEST_P(TimelineText, ReadsEveryDayOrNothing)
{
    EXPECT_EQ(ParseTimelineField(GetParam().field), GetParam().days);
}

// The quick check and the full parse must agree on every row, because a Timeline is made from text
// that has only been checked. OfCheckedField is therefore called here only for fields that passed.
TEST_P(TimelineText, IsCheckedAsItIsReadAndReadWhenAskedFor)
{
    const TimelineCase& timeline = GetParam();
    EXPECT_EQ(IsTimelineField(timeline.field), timeline.days.has_value());
    if (timeline.days) {
        EXPECT_EQ(Timeline::OfCheckedField(timeline.field), *timeline.days);
        // Asked of a fresh object, so the answer does not lean on the comparison above having read
        // the days already.
        EXPECT_EQ(Timeline::OfCheckedField(timeline.field).empty(), timeline.days->empty());
    }
}

using Days = std::vector<DayMark>;

TEST(Timeline, KeptAsTextActsAsItsDays)
{
    Timeline read = Timeline::OfCheckedField("8:64:1:0;15:120:2:1");
    // Taken before the day is added below; it must still have two days afterwards, so the copy and
    // the original may not share a change.
    const Timeline copy = read;
    EXPECT_FALSE(read.empty());
    EXPECT_EQ(read.size(), 2U);
    EXPECT_EQ(read.back(), (DayMark {15, 120, 2, 1}));
    EXPECT_EQ(copy, read);
    // The timeline was made from text, and adding a day must keep the days already in that text.
    read.push_back({16, 130, 2, 0});
    EXPECT_EQ(read, (Days {{8, 64, 1, 0}, {15, 120, 2, 1}, {16, 130, 2, 0}}));
    EXPECT_EQ(copy, (Days {{8, 64, 1, 0}, {15, 120, 2, 1}}));
    EXPECT_TRUE(Timeline::OfCheckedField("").empty());
}

// The first two numbers span the 32-bit range to its last value, and one step beyond is refused.
// 4294967297 is 2^32 + 1 and would pass as 1 if it wrapped, even as a rank. Leading zeros do not
// matter, so "010" is ten and eleven digits may still mean 1. The rank runs from 1 to 10 and the
// last number may not be negative. A plus, a space, an empty number or a stray semicolon refuses
// the whole field.
INSTANTIATE_TEST_SUITE_P(Fields, TimelineText,
    ::testing::Values(TimelineCase {"", Days {}},
        TimelineCase {"8:64:1:0;15:120:2:1", Days {{8, 64, 1, 0}, {15, 120, 2, 1}}},
        TimelineCase {"-5:-20:1:0", Days {{-5, -20, 1, 0}}},
        TimelineCase {"007:-0:10:0", Days {{7, 0, 10, 0}}},
        TimelineCase {"2147483647:-2147483648:1:0", Days {{2'147'483'647, -2'147'483'648, 1, 0}}},
        TimelineCase {"2147483648:0:1:0", std::nullopt}, TimelineCase {"-2147483649:0:1:0", std::nullopt},
        TimelineCase {"99999999999999999999:0:1:0", std::nullopt}, TimelineCase {"1:2:11:0", std::nullopt},
        TimelineCase {"1:2:0:0", std::nullopt}, TimelineCase {"1:2:3:-1", std::nullopt},
        TimelineCase {"1:2:3", std::nullopt}, TimelineCase {"1:2:3:4:5", std::nullopt},
        TimelineCase {"1:2:3:4;", std::nullopt}, TimelineCase {";1:2:3:4", std::nullopt},
        TimelineCase {"1:2:3:4;;1:2:3:4", std::nullopt}, TimelineCase {"+1:2:3:4", std::nullopt},
        TimelineCase {" 1:2:3:4", std::nullopt}, TimelineCase {"1:2:3:4 ", std::nullopt},
        TimelineCase {"1::3:4", std::nullopt}, TimelineCase {"-:2:3:4", std::nullopt},
        TimelineCase {"1:2:3:0x1", std::nullopt}, TimelineCase {"1:2:3:4,1:2:3:4", std::nullopt},
        TimelineCase {"999999999:-999999999:1:0", Days {{999'999'999, -999'999'999, 1, 0}}},
        TimelineCase {"1000000000:00000000001:010:-0", Days {{1'000'000'000, 1, 10, 0}}},
        TimelineCase {"4294967297:0:1:0", std::nullopt}, TimelineCase {"1:2:-0:0", std::nullopt},
        TimelineCase {"1:2:4294967297:0", std::nullopt},
        TimelineCase {"1:-2:10:01;3:4:9:0", Days {{1, -2, 10, 1}, {3, 4, 9, 0}}},
        TimelineCase {"1:2:100:0", std::nullopt}, TimelineCase {"1:2:3:", std::nullopt},
        TimelineCase {"1:2:", std::nullopt}, TimelineCase {"1:2:10", std::nullopt},
        TimelineCase {"1:2:3:4;-", std::nullopt}),
    [](const auto& info) { return testing::TestName(info.param.field); });

class UnreadableHeader : public ::testing::TestWithParam<std::string> { };

TEST_P(UnreadableHeader, IsNoHeader) { EXPECT_EQ(SeasonColumns::FromHeader(GetParam()), std::nullopt); }

// A name given twice leaves it open which cell to read, so it is refused. "a,b,c" has no known
// name at all, and the last row is the start of a season, as in a file that lacks its header.
INSTANTIATE_TEST_SUITE_P(Lines, UnreadableHeader,
    ::testing::Values(
        "", "a,b,c", "rating,rating", "\"rating", "r\xE2ting,name", "2026-12-16T20:06:38Z,Jānis,25,Žurka,77"),
    [](const auto& info) { return testing::TestName(info.param); });

struct TimeCase {
    std::string text;
    // Seconds since the start of 1970 in UTC; no value means that the text is refused.
    std::optional<std::int64_t> seconds;
};

void PrintTo(const TimeCase& time, std::ostream* out) { *out << time.text; }

class IsoTime : public ::testing::TestWithParam<TimeCase> { };

TEST_P(IsoTime, ReadsTheMomentOrNothing) { EXPECT_EQ(ParseIsoTime(GetParam().text), GetParam().seconds); }

// The offset is taken away to reach UTC: 22:06:38+02:00 and 15:36:38-04:30 are both 20:06:38Z. A
// text without a zone is refused. The year must lie within 0000 to 9999 after that step as well:
// 0000-01-01T00:30:00+01:00 falls into the year before, and 9999-12-31T23:30:00-01:00 into the
// year 10000.
INSTANTIATE_TEST_SUITE_P(Texts, IsoTime,
    ::testing::Values(TimeCase {"1970-01-01T00:00:00Z", 0}, TimeCase {"2026-12-16T20:06:38Z", 1'797'451'598},
        TimeCase {"2026-12-16T22:06:38+02:00", 1'797'451'598},
        TimeCase {"2026-12-16T15:36:38-04:30", 1'797'451'598},
        TimeCase {"2024-02-29T12:00:00Z", 1'709'208'000}, TimeCase {"2023-02-29T12:00:00Z", std::nullopt},
        TimeCase {"2026-12-16T20:06:38", std::nullopt}, TimeCase {"2026-12-16 20:06:38Z", std::nullopt},
        TimeCase {"2026-12-16T24:00:00Z", std::nullopt}, TimeCase {"2026-13-01T00:00:00Z", std::nullopt},
        TimeCase {"2026-12-16T20:06:38+2:00", std::nullopt}, TimeCase {"", std::nullopt},
        TimeCase {"0000-01-01T00:00:00Z", -62'167'219'200},
        TimeCase {"0000-01-01T00:30:00+01:00", std::nullopt},
        TimeCase {"9999-12-31T23:59:59Z", 253'402'300'799},
        TimeCase {"9999-12-31T23:30:00-01:00", std::nullopt}),
    [](const auto& info) { return testing::TestName(info.param.text); });

TEST(IsoTimeWriting, IsUtcWithTheYear)
{
    // The same moments as in the reading rows above, so writing and reading are held to each
    // other, the leap day included.
    EXPECT_EQ(IsoUtcTime(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(IsoUtcTime(1'709'208'000), "2024-02-29T12:00:00Z");
    EXPECT_EQ(IsoUtcTime(1'797'451'598), "2026-12-16T20:06:38Z");
}

TEST(CsvLine, QuotesOnlyWhatNeedsIt)
{
    // A comma or a quote mark calls for quotes; an empty field and a letter outside ASCII do not.
    EXPECT_EQ(JoinCsvFields({"a", "b,c", "say \"hi\"", "", "ē"}), "a,\"b,c\",\"say \"\"hi\"\"\",,ē");
}

// A history file is read line by line, so a break kept inside a field would split a season in two.
// The break is lost for good: "a\r\nb" comes back as "ab".
TEST(CsvLine, DropsLineBreaksInsideAField) { EXPECT_EQ(JoinCsvFields({"a\r\nb", "c\n"}), "ab,c"); }

TEST(CsvLine, SplitsWhatItJoins)
{
    // The hard cases are a field that is a single quote mark, written as four of them, and one
    // that is a single comma.
    const std::vector<std::string> fields {"a", "b,c", "say \"hi\"", "", "\"", ","};
    EXPECT_EQ(SplitCsvFields(JoinCsvFields(fields)), fields);
}

// After a closing quote only a comma or the end of the line may follow; the "b" here makes the
// whole line unreadable instead of being guessed at.
TEST(CsvLine, RefusesTextAfterAClosingQuote) { EXPECT_EQ(SplitCsvFields("\"a\"b,c"), std::nullopt); }

} // namespace
} // namespace tumsvaldis
