// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_file.h"
#include "history/season_line.h"
#include "season_sample.h"
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "tests/support/memory_store.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace tumsvaldis {
namespace {

using testing::SampleSeason;

// U+FEFF in UTF-8. The tests that compare whole files rely on it to show that a new file starts
// with these bytes and that an existing file keeps them.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// The tests give each sample season its own rating, so this short list tells which seasons were
// read and in what order.
std::vector<int> Ratings(const std::vector<SeasonRecord>& seasons)
{
    std::vector<int> ratings;
    ratings.reserve(seasons.size());
    for (const SeasonRecord& season : seasons) {
        ratings.push_back(season.rating);
    }
    return ratings;
}

// Every line ends in CR LF, the last one too, so a season can be added straight after the final
// byte. The lines are taken as they are, which lets a test put a damaged one between good ones.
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
    // The file does not exist yet, so this first append also has to write the byte order mark and
    // the header; the second must not repeat them.
    ASSERT_EQ(AppendSeason(files, SampleSeason(10)), SaveResult::Saved);
    ASSERT_EQ(AppendSeason(files, SampleSeason(-4)), SaveResult::Saved);
    EXPECT_EQ(ReadSeasonHistory(files), (std::vector<SeasonRecord> {SampleSeason(10), SampleSeason(-4)}));
    EXPECT_EQ(
        ReadRaw(kHistoryFileName), FileOf({SeasonLine(SampleSeason(10)), SeasonLine(SampleSeason(-4))}));
}

TEST_F(HistoryFileOnDisk, IsOneOfTheWrittenFilesWhateverTheLetterCase)
{
    // The name differs from the usual one only in letter case. Where the file system tells cases
    // apart, a store that looked for the exact name would make a second file, and the check of the
    // folder's entries would then find two.
    WriteRaw("VESTURE.CSV", FileOf({SeasonLine(SampleSeason(3))}));
    DirectoryStore files(folder_, WrittenDataFiles());
    ASSERT_EQ(AppendSeason(files, SampleSeason(4)), SaveResult::Saved);
    EXPECT_EQ(Entries(), std::vector<std::string> {"VESTURE.CSV"});
    EXPECT_EQ(Ratings(ReadSeasonHistory(files)), (std::vector<int> {3, 4}));
}

TEST_F(HistoryFileOnDisk, IsEmptyWhenMissing)
{
    // A missing file is a normal start, not a failure: the history is simply empty.
    DirectoryStore files(folder_, WrittenDataFiles());
    EXPECT_TRUE(ReadSeasonHistory(files).empty());
}

// Each row makes its line inside the test, so that a fault in the line's writing fails that row
// instead of the whole program before any test runs.
struct DamagedFile {
    std::string label;
    // A plain function pointer is enough, since the lambdas in the rows capture nothing.
    std::string (*damagedLine)();
};

void PrintTo(const DamagedFile& damaged, std::ostream* out) { *out << damaged.label; }

// TemporaryFolder already is a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class DamagedHistoryLine : public testing::TemporaryFolder,
                           public ::testing::WithParamInterface<DamagedFile> { };

TEST_P(DamagedHistoryLine, CostsThatLineOnly)
{
    // The damaged line stands between two good ones, so the test sees both that reading goes on
    // after it and that the season before it is kept.
    WriteRaw(kHistoryFileName,
        FileOf({SeasonLine(SampleSeason(1)), GetParam().damagedLine(), SeasonLine(SampleSeason(3))}));
    DirectoryStore files(folder_, WrittenDataFiles());
    EXPECT_EQ(Ratings(ReadSeasonHistory(files)), (std::vector<int> {1, 3}));
    // A damaged line must not stop later saves, so a season is appended to the same file and read
    // back with the others.
    ASSERT_EQ(AppendSeason(files, SampleSeason(4)), SaveResult::Saved);
    EXPECT_EQ(Ratings(ReadSeasonHistory(files)), (std::vector<int> {1, 3, 4}));
}

// The name goes through SeasonLine, so the line is well formed as CSV and only the bytes of the
// name can make it unreadable.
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
    // Eight bytes: one day written as "1:1:1:0" and the semicolon that parts it from the next.
    constexpr std::size_t kDayBytes = std::string_view("1:1:1:0;").size();
    SeasonRecord season = SampleSeason(2);
    season.timeline.clear();
    // The line without days is lengthened until the room left within the bound is one byte short
    // of a multiple of eight. Then the cut falls after a whole day and before its semicolon: 15
    // bytes of room hold "1:1:1:0;1:1:1:0" exactly. The subtraction is unsigned, so the line
    // without days must be shorter than the bound.
    for (std::size_t letters = 0; (kSeasonLineBytes - SeasonLine(season).size()) % kDayBytes != kDayBytes - 1;
         ++letters) {
        // Each letter adds one byte, so eight lengths, with 0 to 7 letters added, go through all
        // remainders. Reaching an eighth letter means that the line no longer grows by one byte
        // per letter, and the loop would not end by itself.
        if (letters == kDayBytes) {
            throw std::logic_error("no name length ends the days at the bound");
        }
        season.name += 'J';
    }
    // The division rounds down, so one day more makes the days alone fill at least the whole
    // bound; with the other columns in front the line is sure to be longer.
    season.timeline.assign(kSeasonLineBytes / kDayBytes + 1, DayMark {1, 1, 1, 0});
    return SeasonLine(season);
}

// BadNumber turns the year 2026 into "20x6". In InvalidUtf8 the byte E2 opens a three-byte letter,
// but a plain "n" follows. ControlBytes gives its length because a string made from the pointer
// alone would end at the leading zero byte and be empty.
INSTANTIATE_TEST_SUITE_P(Lines, DamagedHistoryLine,
    ::testing::Values(DamagedFile {"TooFewFields", [] { return std::string("2026-12-16T20:06:38Z,a,b"); }},
        DamagedFile {"BadNumber", [] { return SeasonLine(SampleSeason(2)).replace(0, 4, "20x6"); }},
        DamagedFile {"InvalidUtf8", [] { return WithName("J\xE2nis"); }},
        DamagedFile {"OverLong", OverLongButWholeWhereCut},
        DamagedFile {"ControlBytes", [] { return std::string("\0\x01\x02", 3); }}),
    [](const auto& info) { return info.param.label; });

TEST_F(HistoryFileOnDisk, ReadsALineJustWithinTheBound)
{
    const std::string line = SeasonLine(SampleSeason(2));
    SeasonRecord season = SampleSeason(2);
    // Fills the name until the line is exactly kSeasonLineBytes long, since each "J" adds one
    // byte. The bound is therefore inclusive and does not count the CR LF after the line.
    season.name += std::string(kSeasonLineBytes - line.size(), 'J');
    WriteRaw(kHistoryFileName, FileOf({SeasonLine(season)}));
    DirectoryStore files(folder_, WrittenDataFiles());
    EXPECT_EQ(ReadSeasonHistory(files), std::vector<SeasonRecord> {season});
}

TEST(HistoryFile, KeepsTheLatestThousandSeasons)
{
    testing::MemoryStore files;
    std::vector<std::string> lines;
    // Ratings run from 1 to 1,005, so the latest thousand are 6 to 1,005. The rating doubles as
    // the season's place in the file.
    for (int rating = 1; rating <= static_cast<int>(kKeptSeasons) + 5; ++rating) {
        lines.push_back(SeasonLine(SampleSeason(rating)));
    }
    files.files["vesture.csv"] = FileOf(lines);
    const std::vector<SeasonRecord> read = ReadSeasonHistory(files);
    ASSERT_EQ(read.size(), kKeptSeasons);
    EXPECT_EQ(read.front().rating, 6);
    EXPECT_EQ(read.back().rating, static_cast<int>(kKeptSeasons) + 5);

    // One more season pushes out the oldest kept one: 7 to 1,005 are 999 seasons, and the new one
    // makes a thousand.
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
    // The file is there but cannot be read. Were that taken for a missing file, the append would
    // write a new one with a single season and lose the history.
    files.unreadable.insert("vesture.csv");
    EXPECT_TRUE(IsFailure(AppendSeason(files, SampleSeason(2))));
    EXPECT_EQ(files.files["vesture.csv"], FileOf({SeasonLine(SampleSeason(1))}));
}

TEST(HistoryFile, AFailedWriteIsTold)
{
    testing::MemoryStore files;
    // The result this store gives for a write; AppendSeason must hand on that very reason and not
    // a general failure.
    files.writesFail = SaveResult::DiskFull;
    EXPECT_EQ(AppendSeason(files, SampleSeason(2)), SaveResult::DiskFull);
}

// A season short enough that many thousands of them fit in the read bound.
SeasonRecord ShortSeason(int rating)
{
    SeasonRecord season = SampleSeason(rating);
    season.timeline.clear();
    return season;
}

// Both ends are included, and the ratings rise by one from line to line, so a rating tells the
// line it came from.
std::string FileOfShortSeasons(int first, int last)
{
    std::vector<std::string> lines;
    for (int rating = first; rating <= last; ++rating) {
        lines.push_back(SeasonLine(ShortSeason(rating)));
    }
    return FileOf(lines);
}

TEST(HistoryFile, KeepsTheNewestSeasonsOfAFileOfManyLines)
{
    testing::MemoryStore files;
    files.files["vesture.csv"] = FileOfShortSeasons(1, 10'000);
    const std::vector<SeasonRecord> read = ReadSeasonHistory(files);
    ASSERT_EQ(read.size(), kKeptSeasons);
    // 10,000 lines less the 1,000 kept leave 9,001 as the oldest; the append below moves it on to
    // 9,002.
    EXPECT_EQ(read.front().rating, 9'001);
    EXPECT_EQ(read.back().rating, 10'000);

    ASSERT_EQ(AppendSeason(files, ShortSeason(-1)), SaveResult::Saved);
    const std::vector<SeasonRecord> kept = ReadSeasonHistory(files);
    ASSERT_EQ(kept.size(), kKeptSeasons);
    EXPECT_EQ(kept.front().rating, 9'002);
    EXPECT_EQ(kept.back().rating, -1);
}

TEST(HistoryFile, KeepsTheNewestSeasonsOfAFileBeyondTheReadBound)
{
    testing::MemoryStore files;
    const std::string line = SeasonLine(ShortSeason(0));
    // As many lines as would fill the read bound, and 2,000 more. The length is taken from a
    // season with a one-digit rating, and the line breaks are not counted, so the estimate errs
    // towards a larger file. The assertion on the size below makes sure of it.
    const int lines = static_cast<int>(kHistoryReadBytes / line.size()) + 2'000;
    files.files["vesture.csv"] = FileOfShortSeasons(1, lines);
    ASSERT_GT(files.files["vesture.csv"].size(), kHistoryReadBytes);
    ASSERT_EQ(AppendSeason(files, ShortSeason(-1)), SaveResult::Saved);
    const std::vector<SeasonRecord> kept = ReadSeasonHistory(files);
    ASSERT_EQ(kept.size(), kKeptSeasons);
    // The new season takes one of the kept places, so 999 old ones remain: with 10,000 lines the
    // oldest would be 10,000 - 1,000 + 2 = 9,002. This also shows that the end of the file is
    // read, not its beginning.
    EXPECT_EQ(kept.front().rating, lines - static_cast<int>(kKeptSeasons) + 2);
    EXPECT_EQ(kept.back().rating, -1);
}

TEST(HistoryFile, KeepsTheColumnsItDoesNotKnowAndTheirValues)
{
    testing::MemoryStore files;
    const std::string header = SeasonHeaderLine() + ",piezīmes";
    files.files["vesture.csv"] = kByteOrderMark + header + "\r\n" + SeasonLine(SampleSeason(1)) + ",laba\r\n";
    ASSERT_EQ(AppendSeason(files, SampleSeason(2)), SaveResult::Saved);
    // The new season gets an empty cell for the column it knows nothing of, so its line has as
    // many cells as the header. The old line keeps its value byte for byte.
    EXPECT_EQ(files.files["vesture.csv"],
        kByteOrderMark + header + "\r\n" + SeasonLine(SampleSeason(1)) + ",laba\r\n"
            + SeasonLine(SampleSeason(2)) + ",\r\n");
    const std::vector<SeasonRecord> read = ReadSeasonHistory(files);
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0].otherColumns, (std::map<std::string, std::string> {{"piezīmes", "laba"}}));
}

TEST(HistoryFile, AddsTheColumnsAFileLacksAndKeepsItsSeasons)
{
    testing::MemoryStore files;
    // No byte order mark, only two known columns and one unknown. A full season does not fit under
    // this header, so the append has to widen the header and carry the old seasons over, "cits"
    // included.
    files.files["vesture.csv"] = "nickname,rating,cits\r\nŽurka,5,x\r\nVilks,-3,y\r\n";
    ASSERT_EQ(AppendSeason(files, SampleSeason(2)), SaveResult::Saved);
    const HistoryFile read = ReadHistoryFile(files);
    EXPECT_EQ(Ratings(read.seasons), (std::vector<int> {5, -3, 2}));
    EXPECT_EQ(read.seasons[1].nickname, "Vilks");
    EXPECT_EQ(read.seasons[1].otherColumns, (std::map<std::string, std::string> {{"cits", "y"}}));
    EXPECT_EQ(read.seasons[2], SampleSeason(2));
    // Stops the test here if no header was read, since the next line reaches through the optional.
    ASSERT_TRUE(read.columns);
    EXPECT_TRUE(read.columns->HoldsAllOurs());
}

TEST(HistoryFile, AFileWhoseHeaderCannotBeReadIsNotWritten)
{
    testing::MemoryStore files;
    // The header names no known column, so the line below it cannot be matched to columns,
    // although it is a whole season. The file is then reported as unreadable, and the append
    // leaves its bytes alone.
    const std::string bytes = "Sezonas\r\n" + SeasonLine(SampleSeason(1)) + "\r\n";
    files.files["vesture.csv"] = bytes;
    EXPECT_EQ(ReadHistoryFile(files).seen.condition, FileCondition::Unreadable);
    EXPECT_EQ(AppendSeason(files, SampleSeason(2)), SaveResult::OtherFailure);
    EXPECT_EQ(files.files["vesture.csv"], bytes);
}

TEST_F(HistoryFileOnDisk, AFolderInItsPlaceIsTold)
{
    // A folder under the file's name can be neither read nor appended to as a file; the result has
    // to name this case, apart from other failures.
    std::filesystem::create_directory(folder_ / kHistoryFileName);
    DirectoryStore files(folder_, WrittenDataFiles());
    EXPECT_EQ(AppendSeason(files, SampleSeason(2)), SaveResult::FolderInPlace);
}

TEST_F(HistoryFileOnDisk, AddsASeasonToTheFileInPlace)
{
    WriteRaw(kHistoryFileName, FileOf({SeasonLine(SampleSeason(1))}));
    // The word struct is needed, because the function stat hides the type of the same name.
    struct stat was { };
    ASSERT_EQ(::stat((folder_ / kHistoryFileName).c_str(), &was), 0);
    DirectoryStore files(folder_, WrittenDataFiles());
    ASSERT_EQ(AppendSeason(files, SampleSeason(2)), SaveResult::Saved);
    struct stat now { };
    ASSERT_EQ(::stat((folder_ / kHistoryFileName).c_str(), &now), 0);
    // The same inode means that the season was added to the existing file; writing a new file and
    // renaming it over the old one would give another number.
    EXPECT_EQ(now.st_ino, was.st_ino);
    EXPECT_EQ(ReadRaw(kHistoryFileName), FileOf({SeasonLine(SampleSeason(1)), SeasonLine(SampleSeason(2))}));
}

TEST_F(HistoryFileOnDisk, PutsASeasonAfterACutLineOnALineOfItsOwn)
{
    const std::string cut = SeasonLine(SampleSeason(2)).substr(0, 40);
    // The file ends in the middle of a line, with no CR LF, as after a write that was broken off.
    // An append straight onto it would join the new season to the fragment and make both
    // unreadable.
    WriteRaw(kHistoryFileName, FileOf({SeasonLine(SampleSeason(1))}) + cut);
    DirectoryStore files(folder_, WrittenDataFiles());
    ASSERT_EQ(AppendSeason(files, SampleSeason(3)), SaveResult::Saved);
    // The fragment is kept and only given a line end, so no byte already in the file is lost;
    // reading then passes over it as a damaged line.
    EXPECT_EQ(
        ReadRaw(kHistoryFileName), FileOf({SeasonLine(SampleSeason(1)), cut, SeasonLine(SampleSeason(3))}));
    EXPECT_EQ(Ratings(ReadSeasonHistory(files)), (std::vector<int> {1, 3}));
}

TEST_F(HistoryFileOnDisk, WritesAFilePastItsBoundAnewWithTheLatestSeasons)
{
    const std::string line = SeasonLine(SampleSeason(0));
    // Rounding down and adding one makes the lines together larger than kHistoryCompactionBytes,
    // so this append must write the file anew instead of adding to its end.
    const int lines = static_cast<int>(kHistoryCompactionBytes / line.size()) + 1;
    std::vector<std::string> seasons;
    for (int rating = 1; rating <= lines; ++rating) {
        seasons.push_back(SeasonLine(SampleSeason(rating)));
    }
    WriteRaw(kHistoryFileName, FileOf(seasons));
    DirectoryStore files(folder_, WrittenDataFiles());
    ASSERT_EQ(AppendSeason(files, SampleSeason(-1)), SaveResult::Saved);
    // Leaves the last kKeptSeasons - 1 lines, 999 of them, so that the new season makes the full
    // thousand. The file must hold at least that many lines, or the iterator would point before
    // the beginning.
    seasons.erase(seasons.begin(), seasons.end() - static_cast<std::ptrdiff_t>(kKeptSeasons) + 1);
    seasons.push_back(SeasonLine(SampleSeason(-1)));
    EXPECT_EQ(ReadRaw(kHistoryFileName), FileOf(seasons));
}

// The real system calls, but the disk is full after the first few bytes written.
class FullDiskCalls final : public SystemCalls {
public:
    // The first call writes at most 3 bytes and returns that short count; later calls fail with
    // ENOSPC. The caller thus meets both a partial write and the failure after it, as on a disk
    // that fills up.
    ssize_t Write(int descriptor, const void* bytes, std::size_t size) override
    {
        constexpr std::size_t kRoom = 3;
        if (written_ >= kRoom) {
            errno = ENOSPC;
            return -1;
        }
        // The check above keeps written_ below kRoom, so the unsigned subtraction cannot wrap.
        const ssize_t result = SystemCalls::Write(descriptor, bytes, std::min(size, kRoom - written_));
        // A failed call returns -1, which must not be added: as an unsigned number it would be
        // huge.
        written_ += result > 0 ? static_cast<std::size_t>(result) : 0;
        return result;
    }

private:
    // Counts over all descriptors and calls of this object, so a second attempt finds no new room.
    std::size_t written_ = 0;
};

TEST_F(HistoryFileOnDisk, AFullDiskLeavesTheFileAsItWas)
{
    const std::string bytes = FileOf({SeasonLine(SampleSeason(1))});
    WriteRaw(kHistoryFileName, bytes);
    // Declared before the store that is given it, so it is destroyed after that store.
    FullDiskCalls calls;
    DirectoryStore files(folder_, WrittenDataFiles(), calls);
    EXPECT_EQ(AppendSeason(files, SampleSeason(2)), SaveResult::DiskFull);
    // Three bytes did reach the file, so equal bytes mean that the failed append took them back.
    EXPECT_EQ(ReadRaw(kHistoryFileName), bytes);
}

TEST_F(HistoryFileOnDisk, AReadOnlyFileStaysAsItWas)
{
    const std::string bytes = FileOf({SeasonLine(SampleSeason(1))});
    WriteRaw(kHistoryFileName, bytes);
    // Replaces the whole mode, leaving read access for the owner alone. The folder stays writable,
    // so putting a new file in its place would still be possible; the append must refuse instead.
    std::filesystem::permissions(folder_ / kHistoryFileName, std::filesystem::perms::owner_read);
    DirectoryStore files(folder_, WrittenDataFiles());
    EXPECT_EQ(AppendSeason(files, SampleSeason(2)), SaveResult::ReadOnlyFile);
    EXPECT_EQ(ReadRaw(kHistoryFileName), bytes);
}

} // namespace
} // namespace tumsvaldis
