#include "directory_store.h"

#include "common/plain_text.h"
#include "descriptor_stream.h"
#include "temporary_file.h"

#include <fcntl.h>
#include <optional>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace tumsvaldis {

namespace fs = std::filesystem;

namespace {

// The first name in byte order among the folder's entries that match `name` ignoring case.
std::optional<std::string> FirstCaseBlindMatch(const fs::path& folder, const std::string& name)
{
    std::optional<std::string> first;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string candidate = entry->path().filename().string();
        // std::string compares its bytes as unsigned char, which is byte order.
        if (EqualIgnoringAsciiCase(candidate, name) && (!first || candidate < *first)) {
            first = std::move(candidate);
        }
    }
    return first;
}

bool IsOwnRegularFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

// Where reading and writing an entry take place.
struct FileBehind {
    fs::path path;
    // A link that is not followed: there is no file to read, and a write replaces the link.
    bool unfollowedLink = false;
};

FileBehind FindFileBehind(const fs::path& entry)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(entry, error))) {
        return {entry};
    }
    const fs::path target = fs::canonical(entry, error);
    struct stat status { };
    if (error || ::stat(target.c_str(), &status) != 0 || !IsOwnRegularFile(status)) {
        return {entry, true};
    }
    return {target};
}

// The permission bits of the regular file at the path, if there is one there.
std::optional<mode_t> PermissionsOf(const fs::path& path)
{
    struct stat status { };
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return status.st_mode & 07777U;
}

// Makes a rename in the folder last through a power cut. Some file systems refuse to flush a
// folder; the new file is in place by then, so that is not counted as a failed write.
void FlushFolder(SystemCalls& calls, const fs::path& folder)
{
    const int descriptor = calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (descriptor >= 0) {
        calls.Fsync(descriptor);
        calls.Close(descriptor);
    }
}

// Removes what killed writes left beside the files that the folder's links lead to.
void RemoveLeftoversBesideLinkedFiles(SystemCalls& calls, const fs::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const FileBehind file = FindFileBehind(entry->path());
        if (!file.unfollowedLink && file.path != entry->path()) {
            RemoveLeftovers(calls, file.path.parent_path(), file.path.filename().string());
        }
    }
}

} // namespace

DirectoryStore::DirectoryStore(fs::path folder, SystemCalls& calls)
    : folder_(folder.empty() ? fs::path(".") : std::move(folder))
    , calls_(calls)
{
    RemoveLeftovers(calls_, folder_);
    RemoveLeftoversBesideLinkedFiles(calls_, folder_);
}

fs::path DirectoryStore::Resolve(const std::string& name) const
{
    if (auto match = FirstCaseBlindMatch(folder_, name)) {
        return folder_ / *match;
    }
    return folder_ / name;
}

std::unique_ptr<std::istream> DirectoryStore::OpenForReading(const std::string& name)
{
    const FileBehind file = FindFileBehind(Resolve(name));
    if (file.unfollowedLink) {
        return nullptr;
    }
    // Not blocking, so that a FIFO in the file's place is found out instead of waited on.
    const int descriptor = calls_.Open(file.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (descriptor < 0) {
        return nullptr;
    }
    auto stream = std::make_unique<DescriptorStream>(calls_, descriptor);
    struct stat status { };
    if (calls_.Fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        return nullptr;
    }
    return stream;
}

bool DirectoryStore::Replace(const std::string& name, const std::string& bytes)
{
    const fs::path target = FindFileBehind(Resolve(name)).path;
    TemporaryFile temporary(calls_, target);
    if (const auto permissions = PermissionsOf(target)) {
        temporary.KeepPermissions(*permissions);
    }
    if (!temporary.WriteAndClose(bytes) || !temporary.RenameOnto(target)) {
        return false;
    }
    FlushFolder(calls_, target.parent_path());
    return true;
}

} // namespace tumsvaldis
