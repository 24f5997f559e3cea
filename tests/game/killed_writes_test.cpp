/*
 * Checks that killing a process at a random moment never leaves a half-written data file. A child
 * process rewrites the leader record and the profile without pause, the parent kills it, and each
 * file must then hold exactly the bytes of one write. Every write carries its number in its first
 * line, so the expected bytes can be built again from the file itself. Opening the folder anew
 * must then clear away any temporary file the killed child left behind.
 */
#include "game/data_files.h"
#include "game/leader_record.h"
#include "game/profile_file.h"
#include "storage/directory_store.h"
#include "storage/text_file.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tumsvaldis {
namespace {

constexpr int kKills = 200;

// The record and the profile of a writer's n-th write; long enough that a kill often lands
// inside a write.
LeaderRecord Leader(long n)
{
    return {"Līderis " + std::string(600, 'L') + std::to_string(n), std::to_string(n)};
}

Profile PlayerProfile(long n) { return {"Jānis" + std::to_string(n), std::to_string(n % 1000), "Žibens"}; }

std::string LeaderBytes(long n) { return EncodeLines({Leader(n).boss, Leader(n).punkti}); }

std::string ProfileBytes(long n)
{
    const Profile profile = PlayerProfile(n);
    return EncodeLines({profile.vards, profile.vecums, profile.klicka});
}

// Whether the bytes are the whole file of one write, which the number ending its first line names.
bool IsOneWholeWrite(const std::string& bytes, std::string (*bytesOf)(long))
{
    // For "Jānis200003" the number is 200003, and the file must equal that write in full, with "3"
    // as its second line. A line cut inside its number names another write, whose bytes differ,
    // and a first line that is empty or ends in no digit fails at once.
    const std::string firstLine = bytes.substr(0, bytes.find("\r\n"));
    const std::size_t digits = firstLine.find_last_not_of("0123456789") + 1;
    if (digits >= firstLine.size()) {
        return false;
    }
    return bytes == bytesOf(std::stol(firstLine.substr(digits)));
}

[[noreturn]] void WriteForEver(const std::filesystem::path& folder, long first)
{
    DirectoryStore files(folder, WrittenDataFiles());
    for (long n = first;; ++n) {
        WriteLeaderFile(files, Leader(n));
        WriteProfile(files, PlayerProfile(n));
    }
}

using KilledWrites = testing::TemporaryFolder;

TEST_F(KilledWrites, LeaveEachFileOldOrNewAndNoTemporaryAfterTheNextStart)
{
    {
        // Both files must exist before the first kill, since a child may die before it has written
        // anything. Write 0 serves as that old state.
        DirectoryStore files(folder_, WrittenDataFiles());
        ASSERT_EQ(WriteLeaderFile(files, Leader(0)), SaveResult::Saved);
        ASSERT_EQ(WriteProfile(files, PlayerProfile(0)), SaveResult::Saved);
    }
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> moment(0, 3000);
    int killsLeavingTemporaries = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never returns from this call, so it cannot run on into the checks of the
            // parent. The factor gives each child its own range of numbers, starting at 100000 for
            // the first.
            WriteForEver(folder_, kill * 100000L);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        // Only after this wait is the child surely gone, so that nothing changes in the folder
        // while it is examined.
        ASSERT_EQ(::waitpid(writer, nullptr, 0), writer);

        SCOPED_TRACE("kill " + std::to_string(kill));
        // The files are checked apart, because a kill between the two writes rightly leaves them
        // with different numbers.
        ASSERT_TRUE(IsOneWholeWrite(ReadRaw("Top.dat"), LeaderBytes));
        ASSERT_TRUE(IsOneWholeWrite(ReadRaw("User.dat"), ProfileBytes));
        // Must be counted before the next store is opened, which removes the leftovers.
        killsLeavingTemporaries += Entries().size() > 2 ? 1 : 0;
        const DirectoryStore nextStart(folder_, WrittenDataFiles());
        ASSERT_EQ(Entries(), (std::vector<std::string> {"Top.dat", "User.dat"}));
    }
    std::cout << kKills << " writers killed, " << killsLeavingTemporaries
              << " of them in the middle of a write that left a temporary file\n";
    RecordProperty("kills", kKills);
    // Reported but not asserted, since how many kills hit a write depends on timing.
    RecordProperty("killsLeavingTemporaries", killsLeavingTemporaries);
}

} // namespace
} // namespace tumsvaldis
