/*
 * Runs DirectoryStore against a real folder on disk, one fresh folder for each test. Tests put
 * files there and look at them through plain streams, so that what the store reports is checked
 * against the disk and not against itself. They cover how a name finds an entry spelt in another
 * case, how a replacement keeps that entry and leaves no other file behind, and how reads and
 * writes fail on directories, pipes, absent folders and denied permissions. A failed read is a
 * null stream and a failed write is false.
 */
#include "game/directory_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tumsvaldis {
namespace {

namespace fs = std::filesystem;

// Owns a folder made before each test and removed after it, with helpers that go round the store
// to write, read and list its files.
class TemporaryFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in the buffer itself, so the pattern has to be a writable
        // string; afterwards it holds the real path.
        std::string pattern = (fs::temp_directory_path() / "tumsvaldis-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }

    void TearDown() override
    {
        std::error_code error;
        // A test may have taken away the write permission, without which the files could not be
        // removed. Errors go to the code and are not thrown, so cleaning up cannot fail a test.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(folder_, error);
    }

    void WriteRaw(const std::string& name, const std::string& bytes) const
    {
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before the caller goes on.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    std::string ReadRaw(const std::string& name) const
    {
        std::ifstream input(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    }

    // Lists everything in the folder, so a temporary file left behind by a write would show up.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is walked in no set order, so the names are sorted to compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Nothing returned means the file did not open, which is kept apart from an empty file that
    // did.
    static std::optional<std::string> ReadThrough(DirectoryStore& store, const std::string& name)
    {
        const auto input = store.OpenForReading(name);
        if (!input) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(*input), std::istreambuf_iterator<char>());
    }

    // The superuser passes permission checks, so tests that rely on a refusal have to be skipped
    // for it.
    static bool PermissionsApply() { return ::geteuid() != 0; }

    fs::path folder_;
};

// The files in the folder, the name asked for and the name expected back; the label names the
// test.
struct ResolveCase {
    std::string label;
    std::vector<std::string> entries;
    std::string asked;
    std::string resolved;
};

void PrintTo(const ResolveCase& testCase, std::ostream* out) { *out << testCase.label; }

class DirectoryStoreResolve : public TemporaryFolder, public ::testing::WithParamInterface<ResolveCase> { };

TEST_P(DirectoryStoreResolve, FindsTheMatchingEntry)
{
    for (const std::string& entry : GetParam().entries) {
        WriteRaw(entry, entry);
    }
    DirectoryStore store(folder_);
    // With no match the asked name itself comes back under the folder, so a new file gets the
    // spelling the caller used.
    EXPECT_EQ(store.Resolve(GetParam().asked), folder_ / GetParam().resolved);
}

// An exact spelling goes first; among the others the lowest in byte order wins, so "TOP.DAT" comes
// before "top.DAT" because capitals sort lower in ASCII. Only ASCII letters are folded: the last
// case has Ü on disk and asks for ü, which do not match.
INSTANTIATE_TEST_SUITE_P(Names, DirectoryStoreResolve,
    ::testing::Values(ResolveCase {"LowerOnDisk", {"top.dat"}, "Top.dat", "top.dat"},
        ResolveCase {"CapitalOnDisk", {"Top.dat"}, "top.dat", "Top.dat"},
        ResolveCase {"ExactSpellingWins", {"TOP.DAT", "Top.dat"}, "Top.dat", "Top.dat"},
        ResolveCase {"FirstInByteOrder", {"top.DAT", "TOP.DAT"}, "Top.dat", "TOP.DAT"},
        ResolveCase {"NoEntry", {"user.dat"}, "Top.dat", "Top.dat"},
        ResolveCase {"OtherLettersDiffer", {"topxdat", "top.da"}, "top.dat", "top.dat"},
        ResolveCase {"OnlyAsciiFolded", {"\xC3\x9Cser.dat"}, "\xC3\xBCser.dat", "\xC3\xBCser.dat"}),
    [](const auto& info) { return info.param.label; });

using DirectoryStoreTest = TemporaryFolder;

TEST_F(DirectoryStoreTest, WrittenFileReadsBackUnderAnyCase)
{
    DirectoryStore store(folder_);
    // The bytes must come back as given, with the CR LF pairs and the UTF-8 letter unconverted.
    ASSERT_TRUE(store.Replace("Top.dat", "Ābols\r\n42\r\n"));
    EXPECT_EQ(Entries(), std::vector<std::string> {"Top.dat"});
    EXPECT_EQ(ReadThrough(store, "top.dat"), "Ābols\r\n42\r\n");
}

TEST_F(DirectoryStoreTest, ReplacesADifferentlySpeltFileInPlace)
{
    WriteRaw("top.dat", "old");
    DirectoryStore store(folder_);
    ASSERT_TRUE(store.Replace("Top.dat", "new"));
    // The file keeps the spelling it had on disk. A second entry, "Top.dat", would leave two files
    // for one name.
    EXPECT_EQ(Entries(), std::vector<std::string> {"top.dat"});
    EXPECT_EQ(ReadRaw("top.dat"), "new");
}

TEST_F(DirectoryStoreTest, RepeatedWritesLeaveOnlyTheTarget)
{
    DirectoryStore store(folder_);
    // The empty text in the middle checks that a shorter write leaves nothing of the longer one
    // before it.
    for (const std::string bytes : {"first", "", "third"}) {
        ASSERT_TRUE(store.Replace("User.dat", bytes));
        EXPECT_EQ(ReadRaw("User.dat"), bytes);
    }
    EXPECT_EQ(Entries(), std::vector<std::string> {"User.dat"});
}

TEST_F(DirectoryStoreTest, NewFileGetsPermissionsFromTheUmask)
{
    // The umask belongs to the whole process, so it is put back before the first assertion: a
    // failing ASSERT returns at once and would leave it changed for later tests.
    const mode_t earlier = ::umask(022);
    DirectoryStore store(folder_);
    const bool written = store.Replace("Top.dat", "x");
    ::umask(earlier);
    ASSERT_TRUE(written);
    // Read and write for all, less the umask: 0666 without 022 is 0644. A file made by mkstemp
    // would have 0600 instead.
    const fs::perms expected
        = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    EXPECT_EQ(fs::status(folder_ / "Top.dat").permissions(), expected);
}

TEST_F(DirectoryStoreTest, MissingFileDoesNotOpen)
{
    DirectoryStore store(folder_);
    EXPECT_EQ(store.OpenForReading("top.dat"), nullptr);
}

TEST_F(DirectoryStoreTest, DirectoryInPlaceOfTheFile)
{
    fs::create_directory(folder_ / "top.dat");
    DirectoryStore store(folder_);
    // Asked in both spellings, since an exact match and a folded one must both be refused when
    // they lead to a directory.
    EXPECT_EQ(store.OpenForReading("top.dat"), nullptr);
    EXPECT_EQ(store.OpenForReading("Top.dat"), nullptr);
    EXPECT_FALSE(store.Replace("Top.dat", "record"));
    EXPECT_TRUE(fs::is_directory(folder_ / "top.dat"));
    // The failed write must also clean up after itself, leaving the directory as the only entry.
    EXPECT_EQ(Entries(), std::vector<std::string> {"top.dat"});
}

TEST_F(DirectoryStoreTest, FifoIsNotOpened)
{
    ASSERT_EQ(::mkfifo((folder_ / "user.dat").c_str(), 0600), 0);
    DirectoryStore store(folder_);
    // Opening a pipe for reading normally waits until someone writes to it, so a store that tried
    // would hang here.
    EXPECT_EQ(store.OpenForReading("User.dat"), nullptr);
}

TEST_F(DirectoryStoreTest, MissingFolderFailsToWrite)
{
    DirectoryStore store(folder_ / "absent");
    EXPECT_FALSE(store.Replace("Top.dat", "record"));
    EXPECT_EQ(store.OpenForReading("Top.dat"), nullptr);
    // The missing folder is not created by the attempt to write into it.
    EXPECT_TRUE(Entries().empty());
}

TEST_F(DirectoryStoreTest, UnreadableFileDoesNotOpen)
{
    if (!PermissionsApply()) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    WriteRaw("top.dat", "secret");
    fs::permissions(folder_ / "top.dat", fs::perms::none);
    DirectoryStore store(folder_);
    EXPECT_EQ(store.OpenForReading("top.dat"), nullptr);
}

TEST_F(DirectoryStoreTest, ReadOnlyFolderKeepsTheOldFile)
{
    if (!PermissionsApply()) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    WriteRaw("top.dat", "old");
    // Reading and searching stay allowed but no entry can be added or renamed. The file itself is
    // still writable, so the refusal comes from the folder, and the old record must survive it
    // whole.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    DirectoryStore store(folder_);
    EXPECT_FALSE(store.Replace("Top.dat", "new"));
    EXPECT_EQ(ReadRaw("top.dat"), "old");
    EXPECT_EQ(Entries(), std::vector<std::string> {"top.dat"});
}

} // namespace
} // namespace tumsvaldis
