// SPDX-License-Identifier: GPL-3.0-or-later
#include "directory_store.h"

#include "descriptor.h"
#include "descriptor_stream.h"
#include "temporary_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace tumsvaldis {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kPermissionBits = 0777;

std::int64_t Nanoseconds(const struct timespec& time)
{
    constexpr std::int64_t kPerSecond = 1'000'000'000;
    return static_cast<std::int64_t>(time.tv_sec) * kPerSecond + time.tv_nsec;
}

FileVersion VersionOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
        static_cast<std::int64_t>(status.st_size), Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

bool IsRegular(const FilePlace& place) { return place.status && S_ISREG(place.status->st_mode); }

bool IsReadOnly(const FilePlace& place) { return IsRegular(place) && (place.status->st_mode & S_IWUSR) == 0; }

bool SameFile(const struct stat& left, const struct stat& right)
{
    return left.st_dev == right.st_dev && left.st_ino == right.st_ino && left.st_uid == right.st_uid;
}

// Whether the file is still as a reader saw it. A file that could not be read counts as changed,
// since no one knows what it holds.
bool StillAsSeen(const FilePlace& place, const FileSeen& seen)
{
    switch (seen.condition) {
    case FileCondition::Missing:
        return !place.status;
    case FileCondition::Readable:
        return IsRegular(place) && VersionOf(*place.status) == seen.version;
    case FileCondition::Unreadable:
        break;
    }
    return false;
}

SaveResult FailureOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return SaveResult::NoPermission;
    case EROFS:
        return SaveResult::ReadOnlyDisk;
    case ENOSPC:
    case EDQUOT:
        return SaveResult::DiskFull;
    case EISDIR:
        return SaveResult::FolderInPlace;
    default:
        return SaveResult::OtherFailure;
    }
}

// Makes a rename in the folder last through a power cut. Some file systems refuse to flush a
// folder; the new file is in place by then, so that is not counted as a failed write.
void FlushFolder(SystemCalls& calls, int folder)
{
    const int descriptor = calls.Openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (descriptor >= 0) {
        calls.Fsync(descriptor);
        calls.Close(descriptor);
    }
}

// The name leads to no entry of the player's own, yet to one of another user's. Names that lead to no
// file but to an entry of the player's own (a link that is not followed) are the player's to replace.
bool TakenByAnother(SystemCalls& calls, const FilePlace& place)
{
    struct stat status { };
    return !place.status && calls.Fstatat(place.folder, place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0
        && status.st_uid != ::geteuid();
}

bool IsFolder(const FilePlace& place) { return place.status && S_ISDIR(place.status->st_mode); }

// Adds the bytes at the end of the open file of `size` bytes, on a line of their own.
SaveResult AppendOnALine(SystemCalls& calls, int file, off_t size, const std::string& bytes)
{
    char last = '\n';
    if (size > 0 && calls.Pread(file, &last, 1, size - 1) != 1) {
        return FailureOf(errno);
    }
    const bool lineEnded = last == '\n' || last == '\r';
    if (!WriteAll(calls, file, lineEnded ? bytes : "\r\n" + bytes) || !SyncToDisk(calls, file)) {
        const int error = errno;
        calls.Ftruncate(file, size);
        return FailureOf(error);
    }
    return SaveResult::Saved;
}

OpenedFile Unreadable() { return {{FileCondition::Unreadable, {}}, nullptr}; }

} // namespace

DirectoryStore::DirectoryStore(fs::path folder, std::vector<std::string> writtenFiles, SystemCalls& calls)
    : calls_(calls)
    , names_(calls, std::move(folder), std::move(writtenFiles))
{
    // The game folder is listed once for all its files; a linked file's folder for that file.
    std::vector<std::string> inTheFolder;
    int gameFolder = -1;
    for (const std::string& name : names_.WrittenFiles()) {
        const FilePlace place = names_.Locate(name);
        if (place.linkedFolder.Get() >= 0) {
            RemoveLeftovers(calls_, place.folder, {place.name});
        } else {
            gameFolder = place.folder;
            inTheFolder.push_back(place.name);
        }
    }
    if (!inTheFolder.empty()) {
        RemoveLeftovers(calls_, gameFolder, inTheFolder);
    }
}

OpenedFile DirectoryStore::OpenForReading(const std::string& name)
{
    // An entry replaced between the look and the open is looked at again.
    constexpr int kLooks = 3;
    for (int look = 0; look < kLooks; ++look) {
        const FilePlace place = names_.Locate(name);
        if (!place.status) {
            return {};
        }
        if (!S_ISREG(place.status->st_mode)) {
            return Unreadable();
        }
        // Not blocking, so that a FIFO put in the file's place is found out instead of waited on.
        const int descriptor = calls_.Openat(
            place.folder, place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
        if (descriptor < 0) {
            if (errno == ENOENT || errno == ELOOP) {
                continue;
            }
            return Unreadable();
        }
        auto stream = std::make_unique<DescriptorStream>(calls_, descriptor);
        struct stat status { };
        if (calls_.Fstat(descriptor, &status) != 0) {
            return Unreadable();
        }
        if (S_ISREG(status.st_mode) && SameFile(status, *place.status)) {
            return {{FileCondition::Readable, VersionOf(status)}, std::move(stream)};
        }
    }
    return Unreadable();
}

SaveResult DirectoryStore::Replace(
    const std::string& name, const std::string& bytes, const std::optional<FileSeen>& unlessChangedSince)
{
    const FilePlace place = names_.Locate(name);
    if (unlessChangedSince && (!StillAsSeen(place, *unlessChangedSince) || IsReadOnly(place))) {
        return SaveResult::Kept;
    }
    if (IsReadOnly(place)) {
        return SaveResult::ReadOnlyFile;
    }
    if (TakenByAnother(calls_, place)) {
        return SaveResult::AnotherUsersEntry;
    }
    TemporaryFile temporary(calls_, place.folder, place.name);
    if (IsRegular(place)) {
        temporary.KeepPermissions(place.status->st_mode & kPermissionBits);
    }
    if (!temporary.WriteAndClose(bytes) || !temporary.RenameOntoTarget()) {
        return FailureOf(temporary.Error());
    }
    FlushFolder(calls_, place.folder);
    return SaveResult::Saved;
}

SaveResult DirectoryStore::Append(const std::string& name, const std::string& bytes, const FileSeen& seen)
{
    const FilePlace place = names_.Locate(name);
    if (IsFolder(place)) {
        return SaveResult::FolderInPlace;
    }
    if (IsReadOnly(place)) {
        return SaveResult::ReadOnlyFile;
    }
    if (seen.condition != FileCondition::Readable || !StillAsSeen(place, seen)) {
        return SaveResult::Kept;
    }
    const Descriptor file(calls_,
        calls_.Openat(
            place.folder, place.name.c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
    if (file.Get() < 0) {
        return FailureOf(errno);
    }
    struct stat status { };
    if (calls_.Fstat(file.Get(), &status) != 0) {
        return FailureOf(errno);
    }
    if (!S_ISREG(status.st_mode) || !SameFile(status, *place.status) || VersionOf(status) != seen.version) {
        return SaveResult::Kept;
    }
    return AppendOnALine(calls_, file.Get(), status.st_size, bytes);
}

} // namespace tumsvaldis
