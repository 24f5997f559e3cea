// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/leader_record.h"
#include "game/profile_file.h"
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <string>
#include <vector>

namespace tumsvaldis {
namespace {

// The kinds of system call that a fault can be aimed at. FaultyCalls passes its own kind to
// Strikes from each override, and only calls of the kind named in the fault are counted.
enum class Call { kOpen, kRead, kWrite, kFsync, kFstat, kClose, kRename };

// One call that goes wrong: its `occurrence`-th time (from 1) it fails with `error`, or, with
// error 0, a write writes nothing. With shortWrites, every write takes at most three bytes.
struct Fault {
    Call call = Call::kOpen;
    // Zero means that the call never fails, because the count is already 1 when it is first
    // compared; the case with only short writes uses this.
    int occurrence = 1;
    int error = 0;
    // Independent of the failing call: it shortens each write that is not struck, before and after
    // the fault.
    bool shortWrites = false;
};

// The real system calls with one fault, counting the descriptors left open.
class FaultyCalls final : public SystemCalls {
public:
    explicit FaultyCalls(Fault fault)
        : fault_(fault)
    { }

    // Back at zero once everything opened through this object has been closed, on failure paths
    // too.
    int OpenDescriptors() const { return open_; }

    int Openat(int folder, const char* path, int flags, mode_t mode) override
    {
        if (Strikes(Call::kOpen)) {
            return -1;
        }
        const int descriptor = SystemCalls::Openat(folder, path, flags, mode);
        // An open that really fails yields no descriptor and must not be counted, or the total
        // would never return to zero.
        open_ += descriptor >= 0 ? 1 : 0;
        return descriptor;
    }

    ssize_t Read(int descriptor, void* buffer, std::size_t size) override
    {
        return Strikes(Call::kRead) ? -1 : SystemCalls::Read(descriptor, buffer, size);
    }

    ssize_t Write(int descriptor, const void* bytes, std::size_t size) override
    {
        if (Strikes(Call::kWrite)) {
            // A return of 0 is no error but no progress either, so a caller that simply tried
            // again could loop forever.
            return fault_.error == 0 ? 0 : -1;
        }
        constexpr std::size_t kShort = 3;
        // A writer that does not carry on from where the last write stopped would leave a file cut
        // off after three bytes.
        return SystemCalls::Write(descriptor, bytes, fault_.shortWrites ? std::min(size, kShort) : size);
    }

    int Fsync(int descriptor) override { return Strikes(Call::kFsync) ? -1 : SystemCalls::Fsync(descriptor); }

    int Fstat(int descriptor, struct stat* status) override
    {
        return Strikes(Call::kFstat) ? -1 : SystemCalls::Fstat(descriptor, status);
    }

    // As on Linux, the descriptor is released even when close reports a failure.
    int Close(int descriptor) override
    {
        // The real close comes first, so the descriptor is gone before a failure is reported. A
        // caller that then closed it again would get a real error, which does not lower the count
        // a second time.
        const int result = SystemCalls::Close(descriptor);
        open_ -= result == 0 ? 1 : 0;
        return Strikes(Call::kClose) ? -1 : result;
    }

    int Renameat(int fromFolder, const char* from, int toFolder, const char* to) override
    {
        // When struck, nothing is moved: the old file stays in place and the temporary is left for
        // the caller to remove.
        return Strikes(Call::kRename) ? -1 : SystemCalls::Renameat(fromFolder, from, toFolder, to);
    }

private:
    bool Strikes(Call call)
    {
        // The count rises only for the chosen kind of call and matches once. With {kFsync, 2} the
        // first fsync passes, the second fails and a third would pass, which is why a retry after
        // EINTR succeeds.
        if (call != fault_.call || ++seen_ != fault_.occurrence) {
            return false;
        }
        // The store tells the failures apart by errno, so it must be set before the override
        // returns -1.
        errno = fault_.error;
        return true;
    }

    Fault fault_;
    int seen_ = 0;
    int open_ = 0;
};

struct WriteFaultCase {
    std::string label;
    Fault fault;
    SaveResult result;
};

void PrintTo(const WriteFaultCase& testCase, std::ostream* out) { *out << testCase.label; }

// Writing the leader record and the profile while one system call goes wrong.
class WriteFaults : public testing::TemporaryFolder, public ::testing::WithParamInterface<WriteFaultCase> { };

TEST_P(WriteFaults, TheOldFileStaysWholeAndNothingStaysOpen)
{
    WriteRaw("Top.dat", "Vecais\r\n5\r\n");
    WriteRaw("User.dat", "Anna\r\n30\r\nAnnele\r\n");
    FaultyCalls calls(GetParam().fault);
    // Counting starts with the store's construction, so a faulted call made there would use up the
    // occurrence meant for the write.
    DirectoryStore store(folder_, WrittenDataFiles(), calls);

    const SaveResult leaderWritten = WriteLeaderFile(store, {"Jaunais", "9"});
    // A fault strikes once per object, so the profile needs its own calls and its own store to
    // meet the same fault.
    FaultyCalls profileCalls(GetParam().fault);
    DirectoryStore profileStore(folder_, WrittenDataFiles(), profileCalls);
    const SaveResult profileWritten = WriteProfile(profileStore, {"Ēriks", "41", "Ērglis"});

    EXPECT_EQ(leaderWritten, GetParam().result);
    EXPECT_EQ(profileWritten, GetParam().result);
    const bool written = GetParam().result == SaveResult::Saved;
    EXPECT_EQ(ReadRaw("Top.dat"), written ? "Jaunais\r\n9\r\n" : "Vecais\r\n5\r\n");
    // The names are passed in as UTF-8, but their first letter lies on disk as the single byte C7.
    EXPECT_EQ(ReadRaw("User.dat"), written ? "\xC7riks\r\n41\r\n\xC7rglis\r\n" : "Anna\r\n30\r\nAnnele\r\n");
    // The exact listing shows that a failed write removes its temporary as well.
    EXPECT_EQ(Entries(), (std::vector<std::string> {"Top.dat", "User.dat"}));
    EXPECT_EQ(calls.OpenDescriptors(), 0);
    EXPECT_EQ(profileCalls.OpenDescriptors(), 0);
}

// EINTR is retried, so those cases end in Saved. A failure up to and including the rename leaves
// the old file: the failed close counts among these, since the file is closed before it is
// renamed. The second fsync is the folder's, made after the rename, when the new file is already
// in place; its failure therefore still gives Saved.
INSTANTIATE_TEST_SUITE_P(Faults, WriteFaults,
    ::testing::Values(WriteFaultCase {"FailedOpen", {Call::kOpen, 1, EACCES}, SaveResult::NoPermission},
        WriteFaultCase {"ReadOnlyDisk", {Call::kOpen, 1, EROFS}, SaveResult::ReadOnlyDisk},
        WriteFaultCase {"InterruptedOpen", {Call::kOpen, 1, EINTR}, SaveResult::Saved},
        WriteFaultCase {"FullDisk", {Call::kWrite, 1, ENOSPC}, SaveResult::DiskFull},
        WriteFaultCase {"FullDiskAfterAShortWrite", {Call::kWrite, 2, ENOSPC, true}, SaveResult::DiskFull},
        WriteFaultCase {"QuotaExceeded", {Call::kWrite, 1, EDQUOT}, SaveResult::DiskFull},
        WriteFaultCase {"ShortWrites", {Call::kWrite, 0, 0, true}, SaveResult::Saved},
        WriteFaultCase {"WriteOfNothing", {Call::kWrite, 1, 0}, SaveResult::OtherFailure},
        WriteFaultCase {"InterruptedWrite", {Call::kWrite, 1, EINTR}, SaveResult::Saved},
        WriteFaultCase {"FailedFsync", {Call::kFsync, 1, EIO}, SaveResult::OtherFailure},
        WriteFaultCase {"InterruptedFsync", {Call::kFsync, 1, EINTR}, SaveResult::Saved},
        WriteFaultCase {"FailedClose", {Call::kClose, 1, EIO}, SaveResult::OtherFailure},
        WriteFaultCase {"FailedRename", {Call::kRename, 1, EXDEV}, SaveResult::OtherFailure},
        WriteFaultCase {"FolderInPlace", {Call::kRename, 1, EISDIR}, SaveResult::FolderInPlace},
        WriteFaultCase {"FailedFolderFlush", {Call::kFsync, 2, EINVAL}, SaveResult::Saved}),
    [](const auto& info) { return info.param.label; });

// The real system calls, each noted with the path it was made on: a descriptor stands for the
// path it was opened on.
class RecordingCalls final : public SystemCalls {
public:
    std::vector<std::string> made;

    int Openat(int folder, const char* path, int flags, mode_t mode) override
    {
        const int descriptor = SystemCalls::Openat(folder, path, flags, mode);
        // The system hands out closed numbers again, so each open overwrites the path noted for an
        // earlier use of the same number.
        paths_[descriptor] = path;
        made.push_back(((flags & O_DIRECTORY) != 0 ? "open folder " : "open ") + std::string(path));
        return descriptor;
    }

    int Fsync(int descriptor) override
    {
        // Noted before the call is made, so a flush that fails is listed too.
        made.push_back("fsync " + paths_[descriptor]);
        return SystemCalls::Fsync(descriptor);
    }

    int Close(int descriptor) override
    {
        made.push_back("close " + paths_[descriptor]);
        return SystemCalls::Close(descriptor);
    }

    int Renameat(int fromFolder, const char* from, int toFolder, const char* to) override
    {
        made.push_back("rename onto " + std::string(to));
        return SystemCalls::Renameat(fromFolder, from, toFolder, to);
    }

    // The calls made after the first of this text; none when it was not made.
    std::vector<std::string> After(const std::string& call) const
    {
        const auto found = std::find(made.begin(), made.end(), call);
        return found == made.end() ? std::vector<std::string> {}
                                   : std::vector<std::string>(found + 1, made.end());
    }

private:
    std::map<int, std::string> paths_;
};

using FolderFlush = testing::TemporaryFolder;

// Without the folder's flush the rename, and with it the new file, may be lost in a power cut.
TEST_F(FolderFlush, FollowsTheRename)
{
    WriteRaw("Top.dat", "Vecais\r\n5\r\n");
    RecordingCalls calls;
    DirectoryStore store(folder_, WrittenDataFiles(), calls);

    ASSERT_EQ(WriteLeaderFile(store, {"Jaunais", "9"}), SaveResult::Saved);

    // The whole rest of the list is compared, so the folder must be flushed before it is closed,
    // and no other recorded call may follow the rename.
    EXPECT_EQ(calls.After("rename onto Top.dat"),
        (std::vector<std::string> {"open folder .", "fsync .", "close ."}));
}

struct ReadFaultCase {
    std::string label;
    Fault fault;
    // Empty when the fault keeps the record from being read; the condition must then say
    // unreadable, not missing.
    std::optional<LeaderRecord> record;
    FileCondition condition;
};

void PrintTo(const ReadFaultCase& testCase, std::ostream* out) { *out << testCase.label; }

// Reading the leader record while one system call goes wrong: the game carries on with what it got,
// and a file that is there but could not be read is not taken for a missing one.
class ReadFaults : public testing::TemporaryFolder, public ::testing::WithParamInterface<ReadFaultCase> { };

TEST_P(ReadFaults, GivesTheRecordOrNoneAndClosesTheFile)
{
    WriteRaw("Top.dat", "Vecais\r\n5\r\n");
    FaultyCalls calls(GetParam().fault);
    DirectoryStore store(folder_, WrittenDataFiles(), calls);

    const LeaderFile file = ReadLeaderFile(store);
    EXPECT_EQ(file.record, GetParam().record);
    EXPECT_EQ(file.seen.condition, GetParam().condition);
    EXPECT_EQ(calls.OpenDescriptors(), 0);
    // The fault is spent, so a second read through the same store must succeed: one failure must
    // not stick to the store.
    EXPECT_EQ(ReadLeaderFile(store).record, (LeaderRecord {"Vecais", "5"}));
    EXPECT_EQ(calls.OpenDescriptors(), 0);
}

constexpr auto kUnreadable = FileCondition::Unreadable;
constexpr auto kReadable = FileCondition::Readable;

// ENOENT stands for a file that vanished between being found and being opened; the store looks
// again, and the second open succeeds. A failed close comes when the bytes are already in hand, so
// the record still counts as read.
INSTANTIATE_TEST_SUITE_P(Faults, ReadFaults,
    ::testing::Values(ReadFaultCase {"FailedOpen", {Call::kOpen, 1, EACCES}, std::nullopt, kUnreadable},
        ReadFaultCase {"NoDescriptorsLeft", {Call::kOpen, 1, EMFILE}, std::nullopt, kUnreadable},
        ReadFaultCase {
            "RemovedBeforeTheOpen", {Call::kOpen, 1, ENOENT}, LeaderRecord {"Vecais", "5"}, kReadable},
        ReadFaultCase {"FailedStatus", {Call::kFstat, 1, EIO}, std::nullopt, kUnreadable},
        ReadFaultCase {"FailedRead", {Call::kRead, 1, EIO}, std::nullopt, kUnreadable},
        ReadFaultCase {"InterruptedRead", {Call::kRead, 1, EINTR}, LeaderRecord {"Vecais", "5"}, kReadable},
        ReadFaultCase {"FailedClose", {Call::kClose, 1, EIO}, LeaderRecord {"Vecais", "5"}, kReadable}),
    [](const auto& info) { return info.param.label; });

} // namespace
} // namespace tumsvaldis
