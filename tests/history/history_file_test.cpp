#include "game/data_files.h"
#include "history/history_file.h"
#include "history/season_line.h"
#include "season_sample.h"
#include "storage/directory_store.h"
#include "tests/support/memory_store.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis {
namespace {

using testing::SampleSeason;

const std::string kByteOrderMark = "\xEF\xBB\xBF";

std::vector<int> Ratings(const std::vector<SeasonRecord>& seasons)
{
    std::vector<int> ratings;
    ratings.reserve(seasons.size());
    for (const SeasonRecord& season : seasons) {
        ratings.push_back(season.rating);
    }
    return ratings;
}

std::string FileOf(const std::vector<std::string>& lines)
{
    std::string bytes = kByteOrderMark + SeasonHeaderLine() + "\r\n";
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

using HistoryFileOnDisk = testing::TemporaryFolder;

TEST_F(HistoryFileOnDisk, KeepsEachSeasonAppendedOldestFirst)
{
    DirectoryStore files(folder_, WrittenDataFiles());
    ASSERT_EQ(AppendSeason(files, SampleSeason(10)), SaveResult::Saved);
    ASSERT_EQ(AppendSeason(files, SampleSeason(-4)), SaveResult::Saved);
    EXPECT_EQ(ReadSeasonHistory(files), (std::vector<SeasonRecord> {SampleSeason(10), SampleSeason(-4)}));
    EXPECT_EQ(
        ReadRaw(kHistoryFileName), FileOf({SeasonLine(SampleSeason(10)), SeasonLine(SampleSeason(-4))}));
}

TEST_F(HistoryFileOnDisk, IsOneOfTheWrittenFilesWhateverTheLetterCase)
{
    WriteRaw("VESTURE.CSV", FileOf({SeasonLine(SampleSeason(3))}));
    DirectoryStore files(folder_, WrittenDataFiles());
    ASSERT_EQ(AppendSeason(files, SampleSeason(4)), SaveResult::Saved);
    EXPECT_EQ(Entries(), std::vector<std::string> {"VESTURE.CSV"});
    EXPECT_EQ(Ratings(ReadSeasonHistory(files)), (std::vector<int> {3, 4}));
}

TEST_F(HistoryFileOnDisk, IsEmptyWhenMissing)
{
    DirectoryStore files(folder_, WrittenDataFiles());
    EXPECT_TRUE(ReadSeasonHistory(files).empty());
}

struct DamagedFile {
    std::string label;
    std::string damagedLine;
};

void PrintTo(const DamagedFile& damaged, std::ostream* out) { *out << damaged.label; }

class DamagedHistoryLine : public testing::TemporaryFolder,
                           public ::testing::WithParamInterface<DamagedFile> { };

TEST_P(DamagedHistoryLine, CostsThatLineOnly)
{
    WriteRaw(kHistoryFileName,
        FileOf({SeasonLine(SampleSeason(1)), GetParam().damagedLine, SeasonLine(SampleSeason(3))}));
    DirectoryStore files(folder_, WrittenDataFiles());
    EXPECT_EQ(Ratings(ReadSeasonHistory(files)), (std::vector<int> {1, 3}));
    ASSERT_EQ(AppendSeason(files, SampleSeason(4)), SaveResult::Saved);
    EXPECT_EQ(Ratings(ReadSeasonHistory(files)), (std::vector<int> {1, 3, 4}));
}

std::string WithName(const std::string& name)
{
    SeasonRecord season = SampleSeason(2);
    season.name = name;
    return SeasonLine(season);
}

// A line longer than the bound whose part within the bound would read as a season of its own: its
// days end just at the bound.
std::string OverLongButWholeWhereCut()
{
    constexpr std::size_t kDayBytes = std::string_view("1:1:1:0;").size();
    SeasonRecord season = SampleSeason(2);
    season.timeline.clear();
    while ((kSeasonLineBytes - SeasonLine(season).size()) % kDayBytes != kDayBytes - 1) {
        season.name += 'J';
    }
    season.timeline.assign(kSeasonLineBytes / kDayBytes + 1, DayMark {1, 1, 1, 0});
    return SeasonLine(season);
}

INSTANTIATE_TEST_SUITE_P(Lines, DamagedHistoryLine,
    ::testing::Values(DamagedFile {"TooFewFields", "2026-12-16T20:06:38Z,a,b"},
        DamagedFile {"BadNumber", SeasonLine(SampleSeason(2)).replace(0, 4, "20x6")},
        DamagedFile {"InvalidUtf8", WithName("J\xE2nis")},
        DamagedFile {"OverLong", OverLongButWholeWhereCut()},
        DamagedFile {"ControlBytes", std::string("\0\x01\x02", 3)}),
    [](const auto& info) { return info.param.label; });

TEST_F(HistoryFileOnDisk, ReadsALineJustWithinTheBound)
{
    const std::string line = SeasonLine(SampleSeason(2));
    SeasonRecord season = SampleSeason(2);
    season.name += std::string(kSeasonLineBytes - line.size(), 'J');
    WriteRaw(kHistoryFileName, FileOf({SeasonLine(season)}));
    DirectoryStore files(folder_, WrittenDataFiles());
    EXPECT_EQ(ReadSeasonHistory(files), std::vector<SeasonRecord> {season});
}

TEST(HistoryFile, KeepsTheLatestThousandSeasons)
{
    testing::MemoryStore files;
    std::vector<std::string> lines;
    for (int rating = 1; rating <= static_cast<int>(kKeptSeasons) + 5; ++rating) {
        lines.push_back(SeasonLine(SampleSeason(rating)));
    }
    files.files["vesture.csv"] = FileOf(lines);
    const std::vector<SeasonRecord> read = ReadSeasonHistory(files);
    ASSERT_EQ(read.size(), kKeptSeasons);
    EXPECT_EQ(read.front().rating, 6);
    EXPECT_EQ(read.back().rating, static_cast<int>(kKeptSeasons) + 5);

    ASSERT_EQ(AppendSeason(files, SampleSeason(-1)), SaveResult::Saved);
    const std::vector<SeasonRecord> kept = ReadSeasonHistory(files);
    ASSERT_EQ(kept.size(), kKeptSeasons);
    EXPECT_EQ(kept.front().rating, 7);
    EXPECT_EQ(kept.back().rating, -1);
}

TEST(HistoryFile, AnUnreadableFileIsNotReplaced)
{
    testing::MemoryStore files;
    files.files["vesture.csv"] = FileOf({SeasonLine(SampleSeason(1))});
    files.unreadable.insert("vesture.csv");
    EXPECT_TRUE(IsFailure(AppendSeason(files, SampleSeason(2))));
    EXPECT_EQ(files.files["vesture.csv"], FileOf({SeasonLine(SampleSeason(1))}));
}

TEST(HistoryFile, AFailedWriteIsTold)
{
    testing::MemoryStore files;
    files.writesFail = SaveResult::DiskFull;
    EXPECT_EQ(AppendSeason(files, SampleSeason(2)), SaveResult::DiskFull);
}

} // namespace
} // namespace tumsvaldis
