// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "tests/storage/unprivileged.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tumsvaldis {
namespace {

namespace fs = std::filesystem;
using testing::HoldsForAnUnprivilegedUser;
using Names = std::vector<std::string>;

// Keeps a file that did not open (nullopt) apart from an empty one, which gives an empty string.
std::optional<std::string> ReadThrough(DirectoryStore& store, const std::string& name)
{
    const OpenedFile file = store.OpenForReading(name);
    if (!file.stream) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(*file.stream), std::istreambuf_iterator<char>());
}

FileCondition ConditionOf(DirectoryStore& store, const std::string& name)
{
    return store.OpenForReading(name).seen.condition;
}

bool Written(SaveResult result) { return result == SaveResult::Saved; }

// The number of a process that has ended.
pid_t EndedProcess()
{
    // The child leaves through _exit, so it neither runs the test program's exit handlers nor
    // flushes its copy of the buffered output.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    // The child has been waited for by now. Without that it would linger as a zombie, whose number
    // still looks like that of a running process.
    return child;
}

struct ResolveCase {
    std::string label;
    Names entries;
    std::string asked;
    // The entry that must hold the new bytes. It need not be among the entries made beforehand, in
    // which case the write has to create it.
    std::string resolved;
};

void PrintTo(const ResolveCase& testCase, std::ostream* out) { *out << testCase.label; }

class DirectoryStoreResolve : public testing::TemporaryFolder,
                              public ::testing::WithParamInterface<ResolveCase> { };

TEST_P(DirectoryStoreResolve, WritesTheMatchingEntry)
{
    for (const std::string& entry : GetParam().entries) {
        // Each file holds its own name, so the loop at the end can tell that every entry but the
        // resolved one was left alone.
        WriteRaw(entry, entry);
    }
    DirectoryStore store(folder_, WrittenDataFiles());
    ASSERT_TRUE(Written(store.Replace(GetParam().asked, "new", std::nullopt)));
    EXPECT_EQ(ReadRaw(GetParam().resolved), "new");
    for (const std::string& entry : GetParam().entries) {
        if (entry != GetParam().resolved) {
            EXPECT_EQ(ReadRaw(entry), entry);
        }
    }
}

// Names match without regard to ASCII case, and among several matches the first in byte order
// wins, even over the exact spelling asked for: "TOP.DAT" comes before "Top.dat" because 'O'
// (0x4F) is below 'o' (0x6F). With no match a new file is made, and asking for "top.dat" makes
// "Top.dat". The dot is an ordinary character, so "topxdat" does not match. The last case differs
// only in the case of a letter outside ASCII, so a second file appears.
INSTANTIATE_TEST_SUITE_P(Names, DirectoryStoreResolve,
    ::testing::Values(ResolveCase {"LowerOnDisk", {"top.dat"}, "Top.dat", "top.dat"},
        ResolveCase {"CapitalOnDisk", {"Top.dat"}, "top.dat", "Top.dat"},
        ResolveCase {"FirstInByteOrderOverTheExactSpelling", {"TOP.DAT", "Top.dat"}, "Top.dat", "TOP.DAT"},
        ResolveCase {"FirstInByteOrderWhateverIsAsked", {"top.dat", "Top.dat"}, "top.dat", "Top.dat"},
        ResolveCase {"FirstInByteOrder", {"top.DAT", "TOP.DAT"}, "Top.dat", "TOP.DAT"},
        ResolveCase {"NoEntry", {"user.dat"}, "Top.dat", "Top.dat"},
        ResolveCase {"OtherLettersDiffer", {"topxdat", "top.da"}, "top.dat", "Top.dat"},
        ResolveCase {"OnlyAsciiFolded", {"\xC3\x9Cser.dat"}, "\xC3\xBCser.dat", "\xC3\xBCser.dat"}),
    [](const auto& info) { return info.param.label; });

// Whatever spellings of a name lie in the folder, what one spelling writes is what any other reads.
struct SpellingCase {
    std::string label;
    Names entries;
    // The spelling passed to Replace; the case then reads with a different spelling, and both must
    // lead to one entry.
    std::string written;
    std::string read;
};

void PrintTo(const SpellingCase& testCase, std::ostream* out) { *out << testCase.label; }

class DirectoryStoreSpellings : public testing::TemporaryFolder,
                                public ::testing::WithParamInterface<SpellingCase> { };

TEST_P(DirectoryStoreSpellings, TheNextReadSeesTheWrite)
{
    for (const std::string& entry : GetParam().entries) {
        // The prefix makes old contents differ from anything written below, so a read that picks
        // the wrong spelling is caught.
        WriteRaw(entry, "stale " + entry);
    }
    DirectoryStore store(folder_, WrittenDataFiles());
    // The second round checks that a write lands where the first one did, also when the first one
    // had to create the file.
    for (const std::string bytes : {"first", "second"}) {
        ASSERT_TRUE(Written(store.Replace(GetParam().written, bytes, std::nullopt)));
        EXPECT_EQ(ReadThrough(store, GetParam().read), bytes);
    }
    // The number of files must not grow: no further spelling and no temporary. An empty folder is
    // the exception, since its first write creates one file, hence max(0, 1) = 1.
    EXPECT_EQ(Entries().size(), std::max<std::size_t>(GetParam().entries.size(), 1));
}

INSTANTIATE_TEST_SUITE_P(Folders, DirectoryStoreSpellings,
    ::testing::Values(SpellingCase {"LowerAndCapital", {"top.dat", "Top.dat"}, "Top.dat", "top.dat"},
        SpellingCase {"UpperAndCapital", {"TOP.DAT", "Top.dat"}, "Top.dat", "top.dat"},
        SpellingCase {"ThreeSpellings", {"top.dat", "TOP.DAT", "Top.dat"}, "Top.dat", "top.dat"},
        SpellingCase {"ProfileSpellings", {"user.dat", "User.dat"}, "User.dat", "user.dat"},
        SpellingCase {"WrittenLowerReadCapital", {"user.dat", "User.dat"}, "user.dat", "User.dat"},
        SpellingCase {"NoneYet", {}, "Top.dat", "top.dat"}),
    [](const auto& info) { return info.param.label; });

using DirectoryStoreTest = testing::TemporaryFolder;

TEST_F(DirectoryStoreTest, WrittenFileReadsBackUnderAnyCase)
{
    DirectoryStore store(folder_, WrittenDataFiles());
    ASSERT_TRUE(Written(store.Replace("Top.dat", "Ābols\r\n42\r\n", std::nullopt)));
    EXPECT_EQ(Entries(), Names {"Top.dat"});
    EXPECT_EQ(ReadThrough(store, "top.dat"), "Ābols\r\n42\r\n");
}

// The entry keeps the spelling it has on disk; the spelling asked for only serves to find it.
TEST_F(DirectoryStoreTest, ReplacesADifferentlySpeltFileInPlace)
{
    WriteRaw("top.dat", "old");
    DirectoryStore store(folder_, WrittenDataFiles());
    ASSERT_TRUE(Written(store.Replace("Top.dat", "new", std::nullopt)));
    EXPECT_EQ(Entries(), Names {"top.dat"});
    EXPECT_EQ(ReadRaw("top.dat"), "new");
}

TEST_F(DirectoryStoreTest, RepeatedWritesLeaveOnlyTheTarget)
{
    DirectoryStore store(folder_, WrittenDataFiles());
    // The empty string in the middle is a valid write: it must empty the file, not be skipped or
    // reported as a failure.
    for (const std::string bytes : {"first", "", "third"}) {
        ASSERT_TRUE(Written(store.Replace("User.dat", bytes, std::nullopt)));
        EXPECT_EQ(ReadRaw("User.dat"), bytes);
    }
    EXPECT_EQ(Entries(), Names {"User.dat"});
}

TEST_F(DirectoryStoreTest, NewFileGetsPermissionsFromTheUmask)
{
    // The umask belongs to the whole process, so it is put back before the first assertion, which
    // could otherwise leave the test early and pass the change on to later tests.
    const mode_t earlier = ::umask(022);
    DirectoryStore store(folder_, WrittenDataFiles());
    const bool written = Written(store.Replace("Top.dat", "x", std::nullopt));
    ::umask(earlier);
    ASSERT_TRUE(written);
    // This is 0644, or 0666 with the bits of the umask 022 taken away. A temporary file created as
    // private and renamed as it is would fail here.
    const fs::perms expected
        = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    EXPECT_EQ(fs::status(folder_ / "Top.dat").permissions(), expected);
}

TEST_F(DirectoryStoreTest, ReplacedFileKeepsItsPermissions)
{
    WriteRaw("Top.dat", "old");
    // This is 0660. Group write is a bit that a new file would lose under the common umask 022, so
    // it survives only if the old file's mode is carried over.
    const fs::perms shared
        = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write;
    fs::permissions(folder_ / "Top.dat", shared);
    DirectoryStore store(folder_, WrittenDataFiles());
    ASSERT_TRUE(Written(store.Replace("top.dat", "new", std::nullopt)));
    EXPECT_EQ(fs::status(folder_ / "Top.dat").permissions(), shared);
}

TEST_F(DirectoryStoreTest, MissingFileDoesNotOpen)
{
    DirectoryStore store(folder_, WrittenDataFiles());
    EXPECT_EQ(ConditionOf(store, "top.dat"), FileCondition::Missing);
}

TEST_F(DirectoryStoreTest, DirectoryInPlaceOfTheFile)
{
    fs::create_directory(folder_ / "top.dat");
    DirectoryStore store(folder_, WrittenDataFiles());
    // A folder under the name is not a missing file: both spellings find it, and it is reported as
    // unreadable.
    EXPECT_EQ(ConditionOf(store, "top.dat"), FileCondition::Unreadable);
    EXPECT_EQ(ConditionOf(store, "Top.dat"), FileCondition::Unreadable);
    EXPECT_EQ(store.Replace("Top.dat", "record", std::nullopt), SaveResult::FolderInPlace);
    EXPECT_TRUE(fs::is_directory(folder_ / "top.dat"));
    // The failed write must also take away any temporary it made.
    EXPECT_EQ(Entries(), Names {"top.dat"});
}

TEST_F(DirectoryStoreTest, FifoIsNotOpenedButReplaced)
{
    // Opening a fifo for reading blocks until a writer comes, so a store that opened it plainly
    // would hang this test.
    ASSERT_EQ(::mkfifo((folder_ / "user.dat").c_str(), 0600), 0);
    DirectoryStore store(folder_, WrittenDataFiles());
    EXPECT_EQ(ConditionOf(store, "User.dat"), FileCondition::Unreadable);
    ASSERT_TRUE(Written(store.Replace("User.dat", "profile", std::nullopt)));
    EXPECT_EQ(ReadThrough(store, "user.dat"), "profile");
}

TEST_F(DirectoryStoreTest, MissingFolderFailsToWrite)
{
    // Construction must cope with a folder that does not exist, and the write must fail without
    // creating it.
    DirectoryStore store(folder_ / "absent", WrittenDataFiles());
    EXPECT_FALSE(Written(store.Replace("Top.dat", "record", std::nullopt)));
    EXPECT_EQ(ConditionOf(store, "Top.dat"), FileCondition::Missing);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(DirectoryStoreTest, UnreadableFileDoesNotOpen)
{
    // Permission bits do not hold back the superuser, so the check goes to the helper as one
    // function that answers true or false.
    EXPECT_TRUE(HoldsForAnUnprivilegedUser(folder_.c_str(), [this] {
        WriteRaw("top.dat", "secret");
        fs::permissions(folder_ / "top.dat", fs::perms::none);
        DirectoryStore store(folder_, WrittenDataFiles());
        return ConditionOf(store, "top.dat") == FileCondition::Unreadable;
    }));
}

TEST_F(DirectoryStoreTest, ReadOnlyFolderKeepsTheOldFile)
{
    EXPECT_TRUE(HoldsForAnUnprivilegedUser(folder_.c_str(), [this] {
        WriteRaw("top.dat", "old");
        // The folder can still be listed, but no entry can be added or renamed in it. The old file
        // itself stays writable, so a store that overwrote it in place would not report
        // NoPermission.
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        DirectoryStore store(folder_, WrittenDataFiles());
        return store.Replace("Top.dat", "new", std::nullopt) == SaveResult::NoPermission;
    }));
    EXPECT_EQ(ReadRaw("top.dat"), "old");
    EXPECT_EQ(Entries(), Names {"top.dat"});
}

TEST_F(DirectoryStoreTest, StartRemovesTemporariesOfEndedWrites)
{
    // A leftover is named with a dot, a data file's name, a process number, a count and ".tmp". It
    // may go only when that process has ended; each file below but the first two temporaries
    // breaks one of these conditions or is no regular file.
    const std::string ended = std::to_string(EndedProcess());
    // The parent of the test program serves as another process that is still running.
    const std::string running = std::to_string(::getppid());
    WriteRaw("Top.dat", "record");
    WriteRaw(".Top.dat." + ended + ".0.tmp", "half a rec");
    WriteRaw(".User.dat." + ended + ".17.tmp", "half");
    WriteRaw(".Top.dat." + running + ".0.tmp", "a write still running");
    WriteRaw(".Top.dat." + std::to_string(::getpid()) + ".0.tmp", "this process's own");
    WriteRaw(".Top.dat.tmp", "not ours");
    WriteRaw("notes." + ended + ".1.tmp", "not ours");
    WriteRaw(".photo.jpg." + ended + ".7.tmp", "another program's");
    // The name fits in every part, but it is a folder, which must stay.
    fs::create_directory(folder_ / (".crime.dat." + ended + ".2.tmp"));

    DirectoryStore store(folder_, WrittenDataFiles());

    Names kept {".Top.dat." + running + ".0.tmp", ".Top.dat." + std::to_string(::getpid()) + ".0.tmp",
        ".Top.dat.tmp", ".crime.dat." + ended + ".2.tmp", ".photo.jpg." + ended + ".7.tmp", "Top.dat",
        "notes." + ended + ".1.tmp"};
    // The digits of the process numbers decide where some names fall, so the order cannot be
    // written down beforehand.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Entries(), kept);
    EXPECT_EQ(ReadRaw("Top.dat"), "record");
}

// A name with a number that no process or count of ours can have is not a leftover, neither read
// as some other number nor stopping the removal of the leftovers beside it.
TEST_F(DirectoryStoreTest, StartRemovesEveryLeftoverBesideNamesWithNumbersTooLongForUs)
{
    const pid_t ended = EndedProcess();
    // Cut down to the width of a process number, this number would be the ended process's.
    static_assert(sizeof(pid_t) == 4);
    // With an ended process 1234 this is 4294968530, whose low 32 bits are 1234 again. A parser
    // that narrowed the number would take the file for a leftover and remove it.
    const std::string endedBeyondTheRange = std::to_string((1LL << 32) + ended);
    // The three names cover a process number beyond a signed 64-bit integer, one beyond pid_t
    // alone, and a good process number followed by a count that is too long.
    const Names tooLong {".Top.dat.12345678901234567890.0.tmp", ".Top.dat." + endedBeyondTheRange + ".0.tmp",
        ".Top.dat." + std::to_string(ended) + ".12345678901234567890.tmp"};
    for (const std::string& name : tooLong) {
        WriteRaw(name, "not ours");
    }
    // A folder is listed in no set order, so with many leftovers some are likely to come after the
    // names with long numbers; a removal that stopped at such a name would leave them behind.
    constexpr unsigned kLeftovers = 20;
    for (unsigned count = 0; count < kLeftovers; ++count) {
        WriteRaw(".User.dat." + std::to_string(ended) + "." + std::to_string(count) + ".tmp", "half");
    }

    EXPECT_NO_THROW(const DirectoryStore store(folder_, WrittenDataFiles()));

    Names kept = tooLong;
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Entries(), kept);
}

} // namespace
} // namespace tumsvaldis
