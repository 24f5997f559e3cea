// The folder lock where permissions leave a folder half open, held by a user whom they bind.
#include "platform/folder_lock.h"
#include "tests/game/unprivileged.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <sys/stat.h>

namespace tumsvaldis::platform {
namespace {

namespace fs = std::filesystem;
using Outcome = FolderLock::Outcome;
using testing::HoldsForAnUnprivilegedUser;

constexpr auto kEnterAndWrite = static_cast<fs::perms>(0311);
constexpr auto kEnterOnly = static_cast<fs::perms>(0111);

struct Locking {
    const char* name;
    fs::perms folder;
    Outcome first;
    // While the first is held, and after it ended.
    Outcome second;
    Outcome next;
};

void PrintTo(const Locking& param, std::ostream* out) { *out << param.name; }

class FolderLockTest : public testing::TemporaryFolder, public ::testing::WithParamInterface<Locking> { };

TEST_P(FolderLockTest, OneLockAtATime)
{
    const Locking& locking = GetParam();
    fs::permissions(folder_, locking.folder);
    EXPECT_TRUE(HoldsForAnUnprivilegedUser(folder_.c_str(), [this, &locking] {
        auto first = std::make_unique<FolderLock>(folder_.string());
        const Outcome taken = first->Result();
        const Outcome second = FolderLock(folder_.string()).Result();
        first.reset();
        return taken == locking.first && second == locking.second
            && FolderLock(folder_.string()).Result() == locking.next;
    }));
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderLockTest,
    ::testing::Values(
        Locking {"Readable", fs::perms::owner_all, Outcome::Taken, Outcome::HeldElsewhere, Outcome::Taken},
        Locking {
            "EnteredAndWrittenOnly", kEnterAndWrite, Outcome::Taken, Outcome::HeldElsewhere, Outcome::Taken},
        Locking {
            "EnteredOnly", kEnterOnly, Outcome::Unavailable, Outcome::Unavailable, Outcome::Unavailable}),
    [](const auto& info) { return std::string(info.param.name); });

// Anyone who could open the lock file could lock it and keep the player out of the folder.
using LockFileTest = testing::TemporaryFolder;

TEST_F(LockFileTest, IsTheUsersAlone)
{
    fs::permissions(folder_, kEnterAndWrite);
    EXPECT_TRUE(HoldsForAnUnprivilegedUser(
        folder_.c_str(), [this] { return FolderLock(folder_.string()).Result() == Outcome::Taken; }));

    const fs::file_status lockFile = fs::symlink_status(folder_ / FolderLock::kLockFileName);
    EXPECT_EQ(lockFile.type(), fs::file_type::regular);
    EXPECT_EQ(lockFile.permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

struct Planted {
    const char* name;
    std::function<void(const fs::path&)> plant;
};

void PrintTo(const Planted& param, std::ostream* out) { *out << param.name; }

class PlantedLockFileTest : public testing::TemporaryFolder,
                            public ::testing::WithParamInterface<Planted> { };

// A name in the folder where the lock file goes that is not a file of the game's own: a link could
// point out of the folder, and a pipe or a device would answer to being opened.
TEST_P(PlantedLockFileTest, IsNeitherFollowedNorLocked)
{
    GetParam().plant(folder_ / FolderLock::kLockFileName);
    fs::permissions(folder_, kEnterAndWrite);
    EXPECT_TRUE(HoldsForAnUnprivilegedUser(
        folder_.c_str(), [this] { return FolderLock(folder_.string()).Result() == Outcome::Unavailable; }));
    EXPECT_FALSE(fs::exists(folder_ / "elsewhere"));
}

INSTANTIATE_TEST_SUITE_P(Names, PlantedLockFileTest,
    ::testing::Values(Planted {"Link", [](const fs::path& path) { fs::create_symlink("elsewhere", path); }},
        Planted {"Pipe",
            [](const fs::path& path) {
                ASSERT_EQ(::mkfifo(path.c_str(), 0), 0);
                fs::permissions(path, fs::perms::all);
            }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis::platform
