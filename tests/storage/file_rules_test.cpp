// SPDX-License-Identifier: GPL-3.0-or-later
// What the folder keeps of the player's files: permission bits, a file the player froze, a file
// another game changed, a file that cannot be read, and a folder that cannot be listed.
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "tests/storage/unprivileged.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace tumsvaldis {
namespace {

namespace fs = std::filesystem;
using testing::HoldsForAnUnprivilegedUser;

std::string Content(OpenedFile file)
{
    return file.stream ? std::string(std::istreambuf_iterator<char>(*file.stream), {}) : "";
}

class FileRules : public testing::TemporaryFolder {
protected:
    mode_t ModeOf(const std::string& name) const
    {
        struct stat status { };
        EXPECT_EQ(::stat((folder_ / name).c_str(), &status), 0);
        return status.st_mode & 07777U;
    }

    // Another game's write of the record, as it replaces the file.
    void AnotherGameWrites(const std::string& bytes) const
    {
        DirectoryStore other(folder_, WrittenDataFiles());
        ASSERT_EQ(other.Replace("Top.dat", bytes, std::nullopt), SaveResult::Saved);
    }
};

TEST_F(FileRules, AReplacedFileKeepsOnlyItsPermissionBits)
{
    WriteRaw("Top.dat", "Vecais\r\n5\r\n");
    ASSERT_EQ(::chmod((folder_ / "Top.dat").c_str(), 06754), 0);
    DirectoryStore store(folder_, WrittenDataFiles());

    ASSERT_EQ(store.Replace("Top.dat", "Jaunais\r\n9\r\n", std::nullopt), SaveResult::Saved);

    EXPECT_EQ(ModeOf("Top.dat"), 0754U);
}

struct FrozenCase {
    std::string label;
    bool readFirst;
    SaveResult result;
};

void PrintTo(const FrozenCase& testCase, std::ostream* out) { *out << testCase.label; }

class FrozenFile : public FileRules, public ::testing::WithParamInterface<FrozenCase> { };

// A record the player made read-only stays as it is, whether this game changed it or not.
TEST_P(FrozenFile, IsNotReplaced)
{
    WriteRaw("Top.dat", "Vecais\r\n5\r\n");
    ASSERT_EQ(::chmod((folder_ / "Top.dat").c_str(), 0444), 0);
    DirectoryStore store(folder_, WrittenDataFiles());
    const std::optional<FileSeen> seen
        = GetParam().readFirst ? std::optional(store.OpenForReading("top.dat").seen) : std::nullopt;

    EXPECT_EQ(store.Replace("Top.dat", "Jaunais\r\n9\r\n", seen), GetParam().result);

    EXPECT_EQ(ReadRaw("Top.dat"), "Vecais\r\n5\r\n");
    EXPECT_EQ(ModeOf("Top.dat"), 0444U);
}

INSTANTIATE_TEST_SUITE_P(Writes, FrozenFile,
    ::testing::Values(FrozenCase {"ChangedRecord", false, SaveResult::ReadOnlyFile},
        FrozenCase {"UnchangedRecord", true, SaveResult::Kept}),
    [](const auto& info) { return info.param.label; });

struct ChangedBehindCase {
    std::string label;
    // The record before the game reads it; none for no file.
    std::optional<std::string> before;
    FileCondition seenAs;
};

void PrintTo(const ChangedBehindCase& testCase, std::ostream* out) { *out << testCase.label; }

class ChangedBehind : public FileRules, public ::testing::WithParamInterface<ChangedBehindCase> { };

// Two game folders whose records link to one shared file: a game that did not change the record
// does not write its stale copy over what another game has set since it read the file.
TEST_P(ChangedBehind, TheOtherGamesRecordIsKept)
{
    if (GetParam().before) {
        WriteRaw("Top.dat", *GetParam().before);
    }
    DirectoryStore store(folder_, WrittenDataFiles());
    const FileSeen seen = store.OpenForReading("top.dat").seen;
    ASSERT_EQ(seen.condition, GetParam().seenAs);

    AnotherGameWrites("Citas spēles līderis\r\n700\r\n");

    EXPECT_EQ(store.Replace("Top.dat", GetParam().before.value_or("Rekordu nav!\r\n0\r\n"), seen),
        SaveResult::Kept);
    EXPECT_EQ(ReadRaw("Top.dat"), "Citas spēles līderis\r\n700\r\n");
}

INSTANTIATE_TEST_SUITE_P(Records, ChangedBehind,
    ::testing::Values(ChangedBehindCase {"ReadBefore", "Vecais\r\n5\r\n", FileCondition::Readable},
        ChangedBehindCase {"MissingBefore", std::nullopt, FileCondition::Missing}),
    [](const auto& info) { return info.param.label; });

TEST_F(FileRules, AFileStillAsReadIsWritten)
{
    WriteRaw("top.dat", "Vecais\r\n5");
    DirectoryStore store(folder_, WrittenDataFiles());
    const FileSeen seen = store.OpenForReading("top.dat").seen;

    EXPECT_EQ(store.Replace("Top.dat", "Vecais\r\n5\r\n", seen), SaveResult::Saved);
    EXPECT_EQ(ReadRaw("top.dat"), "Vecais\r\n5\r\n");
}

TEST_F(FileRules, AFileThatCouldNotBeReadIsKept)
{
    EXPECT_TRUE(HoldsForAnUnprivilegedUser(folder_.c_str(), [this] {
        WriteRaw("Top.dat", "Vecais\r\n5\r\n");
        fs::permissions(folder_ / "Top.dat", fs::perms::owner_write);
        DirectoryStore store(folder_, WrittenDataFiles());
        const FileSeen seen = store.OpenForReading("top.dat").seen;
        return seen.condition == FileCondition::Unreadable
            && store.Replace("Top.dat", "Rekordu nav!\r\n0\r\n", seen) == SaveResult::Kept;
    }));
    EXPECT_EQ(ReadRaw("Top.dat"), "Vecais\r\n5\r\n");
}

// A folder that can be entered and written but not listed (mode 0311): reading and writing reach
// the one entry the name leads to, whatever its spelling.
TEST_F(FileRules, AFolderThatCannotBeListedReadsAndWritesOneFile)
{
    EXPECT_TRUE(HoldsForAnUnprivilegedUser(folder_.c_str(), [this] {
        WriteRaw("top.dat", "Vecais\r\n5\r\n");
        fs::permissions(folder_,
            fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
        DirectoryStore store(folder_, WrittenDataFiles());
        const FileSeen seen = store.OpenForReading("top.dat").seen;
        const bool readTheRecord = Content(store.OpenForReading("TOP.DAT")) == "Vecais\r\n5\r\n";
        const bool wrote = store.Replace("Top.dat", "Jaunais\r\n9\r\n", seen) == SaveResult::Saved;
        return readTheRecord && wrote && Content(store.OpenForReading("top.dat")) == "Jaunais\r\n9\r\n";
    }));
    EXPECT_EQ(Entries(), (std::vector<std::string> {"top.dat"}));
    EXPECT_EQ(ReadRaw("top.dat"), "Jaunais\r\n9\r\n");
}

// A spelling that sorts first, put in the folder after the game has looked the name up, is the one
// the next read takes.
TEST_F(FileRules, ANewSpellingIsFoundAtTheNextRead)
{
    WriteRaw("Top.dat", "Mans\r\n1\r\n");
    DirectoryStore store(folder_, WrittenDataFiles());
    ASSERT_EQ(Content(store.OpenForReading("top.dat")), "Mans\r\n1\r\n");

    WriteRaw("TOP.DAT", "Pirmais\r\n2\r\n");

    EXPECT_EQ(Content(store.OpenForReading("top.dat")), "Pirmais\r\n2\r\n");
}

} // namespace
} // namespace tumsvaldis
