// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace tumsvaldis {

// Whether a name led to a file that could be read. Only a missing file means "no file": one that
// is there but cannot be read is not to be taken for an empty one.
enum class FileCondition { Missing, Unreadable, Readable };

// One state of a file on disk; a write or a replacement gives the file another.
struct FileVersion {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileVersion&) const = default;
};

// What a reader found under a name.
struct FileSeen {
    FileCondition condition = FileCondition::Missing;
    // Of a readable file only.
    FileVersion version;

    bool operator==(const FileSeen&) const = default;
};

struct OpenedFile {
    FileSeen seen;
    // Set when the file is readable; it closes the file when destroyed. A read that fails on the
    // way leaves it bad().
    std::unique_ptr<std::istream> stream;
};

// How a write ended: done, left undone on purpose, or failed, and why.
enum class SaveResult {
    Saved,
    // The file was kept as it is: it changed since it was read, could not be read, or is read-only.
    Kept,
    ReadOnlyFile,
    NoPermission,
    ReadOnlyDisk,
    DiskFull,
    FolderInPlace,
    // Another user's entry has the name, and the game never replaces another user's entry.
    AnotherUsersEntry,
    OtherFailure,
};

constexpr bool IsFailure(SaveResult result)
{
    return result != SaveResult::Saved && result != SaveResult::Kept;
}

// The folder that holds the game's data files. The rules reach the disk only through this, so
// tests can hand them files held in memory, or files that fail.
class FileStore {
public:
    virtual ~FileStore() = default;

    virtual OpenedFile OpenForReading(const std::string& name) = 0;

    // Replaces the named file's whole content; on failure the earlier file stays as it was. A file
    // the player made read-only is not replaced. Given what a reader saw of the file, the write
    // goes ahead only while the file is still just as seen (missing, or the same version of a
    // readable file) and may be written; otherwise the file is kept as it is.
    virtual SaveResult Replace(
        const std::string& name, const std::string& bytes, const std::optional<FileSeen>& unlessChangedSince)
        = 0;

    // Adds the bytes at the end of the named file, flushed to disk, while it is still the same
    // version of a readable file as seen; they go on a line of their own, after a CR LF where the
    // file's last line has no line end (a write cut short). On failure the file is cut back to what
    // it was. A file that is not as seen is kept as it is, a read-only one too (ReadOnlyFile), and
    // a folder in its place is told (FolderInPlace).
    virtual SaveResult Append(const std::string& name, const std::string& bytes, const FileSeen& seen) = 0;
};

} // namespace tumsvaldis
