// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/private_folder.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace tumsvaldis::platform {

namespace {

// Works out one directory per user and hands it over only once it has passed a check on disk.
// PrivateFolderPath merely composes the path, while PrivateFolder also creates the directory and
// puts it through the ownership and mode test that RuntimeFolder applies to its candidate.
constexpr mode_t kOwnerOnly = 0700;
constexpr mode_t kGroupAndOthers = 077;

bool IsPrivateTo(const struct stat& status, uid_t user)
{
    return S_ISDIR(status.st_mode) && status.st_uid == user && (status.st_mode & kGroupAndOthers) == 0;
}

std::optional<std::string> RuntimeFolder(uid_t user)
{
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    struct stat status { };
    if (folder == nullptr || folder[0] != '/' || ::lstat(folder, &status) != 0
        || !IsPrivateTo(status, user)) {
        return std::nullopt;
    }
    return std::string(folder);
}

} // namespace

std::string PrivateFolderPath(uid_t user)
{
    const std::optional<std::string> runtime = RuntimeFolder(user);
    return runtime ? *runtime + "/tumsvaldis" : "/tmp/tumsvaldis-" + std::to_string(user);
}

std::optional<std::string> PrivateFolder()
{
    const uid_t user = ::geteuid();
    std::string folder = PrivateFolderPath(user);
    // EEXIST is let through because an earlier run may have made the folder. The lstat below then
    // decides, and as it does not follow a symbolic link, a link at this path fails S_ISDIR.
    if (::mkdir(folder.c_str(), kOwnerOnly) != 0 && errno != EEXIST) {
        return std::nullopt;
    }
    struct stat status { };
    if (::lstat(folder.c_str(), &status) != 0 || !IsPrivateTo(status, user)) {
        return std::nullopt;
    }
    return folder;
}

std::optional<std::string> FolderKey(const std::string& folder)
{
    struct stat status { };
    // stat follows links, unlike the lstat calls above, so a link yields its target's key: device
    // 2049 and inode 77 give "2049-77".
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    return std::to_string(status.st_dev) + '-' + std::to_string(status.st_ino);
}

} // namespace tumsvaldis::platform
