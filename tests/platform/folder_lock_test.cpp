// SPDX-License-Identifier: GPL-3.0-or-later
// The folder lock where permissions leave a folder half open, held by a user whom they bind.
#include "platform/folder_lock.h"
#include "platform/private_folder.h"
#include "tests/storage/unprivileged.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <memory>
#include <optional>
#include <ostream>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tumsvaldis::platform {
namespace {

namespace fs = std::filesystem;
using Outcome = FolderLock::Outcome;
using testing::HoldsForAnUnprivilegedUser;

// Octal 0311 gives the owner write and enter but no read, so a user whom permissions bind can
// reach names inside the folder but cannot open the folder itself for reading.
constexpr auto kEnterAndWrite = static_cast<fs::perms>(0311);
// With 0111 nobody bound by permissions can read the folder or create a file in it, yet the lock
// is still expected to be taken.
constexpr auto kEnterOnly = static_cast<fs::perms>(0111);

// One row of the table: the folder's permissions and the results of three locks tried in order.
struct Locking {
    const char* name;
    fs::perms folder;
    Outcome first;
    // While the first is held, and after it ended.
    Outcome second;
    Outcome next;
};

// GoogleTest finds this by the parameter's type and prints the name for a failing case instead of
// the struct's raw bytes.
void PrintTo(const Locking& param, std::ostream* out) { *out << param.name; }

class FolderLockTest : public testing::TemporaryFolder, public ::testing::WithParamInterface<Locking> { };

TEST_P(FolderLockTest, OneLockAtATime)
{
    const Locking& locking = GetParam();
    fs::permissions(folder_, locking.folder);
    // The superuser passes permission checks, so as root these modes would prove nothing; the
    // locking is done as a user they bind.
    EXPECT_TRUE(HoldsForAnUnprivilegedUser(folder_.c_str(), [this, &locking] {
        // Held by pointer so that the first lock can end in the middle of the test.
        auto first = std::make_unique<FolderLock>(folder_.string());
        const Outcome taken = first->Result();
        // This lock is a temporary and is gone at the end of the line, while the first is still
        // held.
        const Outcome second = FolderLock(folder_.string()).Result();
        first.reset();
        // Evaluated left to right after the reset, so the third lock is tried only when the first
        // two results were right.
        return taken == locking.first && second == locking.second
            && FolderLock(folder_.string()).Result() == locking.next;
    }));
    EXPECT_TRUE(fs::is_empty(folder_));
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderLockTest,
    ::testing::Values(
        Locking {"Readable", fs::perms::owner_all, Outcome::Taken, Outcome::HeldElsewhere, Outcome::Taken},
        Locking {
            "EnteredAndWrittenOnly", kEnterAndWrite, Outcome::Taken, Outcome::HeldElsewhere, Outcome::Taken},
        Locking {"EnteredOnly", kEnterOnly, Outcome::Taken, Outcome::HeldElsewhere, Outcome::Taken}),
    [](const auto& info) { return std::string(info.param.name); });

// Anyone who could open the lock file could lock it and keep the player out of the folder.
using LockFileTest = testing::TemporaryFolder;

// The lock stays alive while its file is looked at. The mask 077 picks the bits of group and
// others: 0600 leaves 0 and passes, 0644 leaves 044 and fails. lstat does not follow a link, so a
// link in the file's place fails the regular file check.
TEST_F(LockFileTest, IsTheUsersAlone)
{
    EXPECT_TRUE(HoldsForAnUnprivilegedUser(folder_.c_str(), [this] {
        const FolderLock lock(folder_.string());
        const std::optional<std::string> path = FolderLockPath(folder_.string());
        struct stat status { };
        return lock.Result() == Outcome::Taken && path && ::lstat(path->c_str(), &status) == 0
            && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
    }));
}

// Another user who can read the game folder holds a lock on it and on every file of it they can
// open, until told to let go.
class StrangerHoldingTheFolder {
public:
    // Forks a child that changes user, takes the locks and then blocks on a pipe. The constructor
    // returns without waiting for the locks, so a test has to poll IsHeld before it relies on
    // them.
    explicit StrangerHoldingTheFolder(const fs::path& folder)
    {
        std::array<int, 2> pipes {-1, -1};
        EXPECT_EQ(::pipe(pipes.data()), 0);
        child_ = ::fork();
        // The child closes its copy of the write end first; while it kept one, the read below
        // would never see the pipe end.
        if (child_ == 0) {
            ::close(pipes[1]);
            // Without a lock the child exits with 1 at once. Otherwise read returns 0 when the
            // parent closes its end, which counts as being told to let go. _exit keeps the child
            // from running the test program's own clean-up.
            const bool holds = BecomeStranger() && HoldEverything(folder);
            char letGo = 0;
            ::_exit(holds && ::read(pipes[0], &letGo, 1) >= 0 ? 0 : 1);
        }
        ::close(pipes[0]);
        letGo_ = pipes[1];
    }
    StrangerHoldingTheFolder(const StrangerHoldingTheFolder&) = delete;
    StrangerHoldingTheFolder& operator=(const StrangerHoldingTheFolder&) = delete;
    // Closing the pipe must come before the wait, or parent and child would wait for each other.
    ~StrangerHoldingTheFolder()
    {
        ::close(letGo_);
        int status = 0;
        ::waitpid(child_, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the stranger could not hold the folder";
    }

    // Waits until the stranger holds the folder.
    static bool IsHeld(const fs::path& folder)
    {
        // Asks once and does not block; the caller repeats it. A shared lock is refused while
        // another open of the folder has an exclusive one, and if it is granted, closing the
        // descriptor gives it back.
        const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool held = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0;
        ::close(descriptor);
        return held;
    }

private:
    // Groups go first, then the group id, then the user id, because a process that has given up
    // root may no longer change its groups. Setting real, effective and saved ids together leaves
    // no way back.
    static bool BecomeStranger()
    {
        constexpr uid_t kStranger = 65534;
        return ::setgroups(0, nullptr) == 0 && ::setresgid(kStranger, kStranger, kStranger) == 0
            && ::setresuid(kStranger, kStranger, kStranger) == 0;
    }

    static bool HoldEverything(const fs::path& folder)
    {
        bool held = false;
        // The descriptors stay open on purpose, since closing one would drop its lock; they end
        // with the child.
        for (const fs::path& path : {folder, folder / ".tumsvaldis.lock"}) {
            const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            // The attempt stands before "|| held" so that it is made for each path. One success is
            // enough: a lock file that is not there leaves the result as it was.
            held = (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) || held;
        }
        return held;
    }

    pid_t child_ = -1;
    int letGo_ = -1;
};

using StrangerTest = testing::TemporaryFolder;

TEST_F(StrangerTest, CannotKeepThePlayerOutWhileTwoGamesOfThePlayerStillCannotShare)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "playing another user needs the superuser";
    }
    // Others may read and enter, so the stranger can open the folder and lock it.
    fs::permissions(folder_, static_cast<fs::perms>(0755));
    fs::create_directory_symlink(folder_, folder_.string() + "-link");
    const StrangerHoldingTheFolder stranger(folder_);
    // Waits at most 500 times 10 ms, about five seconds.
    for (int wait = 0; wait < 500 && !StrangerHoldingTheFolder::IsHeld(folder_); ++wait) {
        ::usleep(10'000);
    }

    const FolderLock game(folder_.string());
    EXPECT_EQ(game.Result(), Outcome::Taken);
    EXPECT_EQ(FolderLock(folder_.string()).Result(), Outcome::HeldElsewhere);
    // The path differs but the folder is the same, so the lock may not depend on how the path is
    // spelled.
    EXPECT_EQ(FolderLock(folder_.string() + "-link").Result(), Outcome::HeldElsewhere);
    // The link lies beside the test's folder, not in it, so it is removed by name.
    fs::remove(folder_.string() + "-link");
}

// The same folder reached through a bind mount is the same folder.
TEST_F(StrangerTest, ABindMountLeadsToTheSameLock)
{
    fs::create_directory(folder_ / "mounted");
    fs::create_directory(folder_ / "game");
    const fs::path inner = folder_ / "game";
    const FolderLock game(inner.string());
    ASSERT_EQ(game.Result(), Outcome::Taken);
    // The child reports by exit status: 0 when the lock is held elsewhere, 1 for another result, 2
    // when it could not mount. _exit skips the destructor of its copy of the game's lock.
    const pid_t child = ::fork();
    if (child == 0) {
        // The child gets mounts of its own and makes them private before the bind, so that the
        // bind does not spread to the rest of the machine.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount(inner.c_str(), (folder_ / "mounted").c_str(), nullptr, MS_BIND, nullptr) != 0) {
            ::_exit(2);
        }
        ::_exit(FolderLock((folder_ / "mounted").string()).Result() == Outcome::HeldElsewhere ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) {
        GTEST_SKIP() << "this machine allows no bind mount here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

struct Planted {
    const char* name;
    // Given the lock file's path and the game folder.
    std::function<void(const fs::path&, const fs::path&)> plant;
};

void PrintTo(const Planted& param, std::ostream* out) { *out << param.name; }

class PlantedLockFileTest : public testing::TemporaryFolder,
                            public ::testing::WithParamInterface<Planted> { };

// A name where the lock file goes that is not a file: a link could point anywhere, and a pipe or a
// device would answer to being opened.
TEST_P(PlantedLockFileTest, IsNeitherFollowedNorLocked)
{
    ASSERT_TRUE(PrivateFolder());
    const fs::path lockFile = FolderLockPath(folder_.string()).value_or("");
    // Left by an earlier folder that had the same inode.
    fs::remove(lockFile);
    GetParam().plant(lockFile, folder_);
    EXPECT_EQ(FolderLock(folder_.string()).Result(), Outcome::Unavailable);
    // The link's target was never made, so a file here would mean that locking had followed the
    // link and created it.
    EXPECT_FALSE(fs::exists(folder_ / "elsewhere"));
    fs::remove(lockFile);
}

INSTANTIATE_TEST_SUITE_P(Names, PlantedLockFileTest,
    ::testing::Values(Planted {"Link",
                          [](const fs::path& path, const fs::path& folder) {
                              fs::create_symlink(folder / "elsewhere", path);
                          }},
        Planted {"Pipe",
            [](const fs::path& path, const fs::path& /*folder*/) {
                // The umask cuts the mode given to mkfifo, so permissions are set afterwards. With
                // everyone allowed to open the pipe, a refusal cannot come from its permissions.
                ASSERT_EQ(::mkfifo(path.c_str(), 0), 0);
                fs::permissions(path, fs::perms::all);
            }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis::platform
