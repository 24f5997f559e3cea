// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_chain.h"

#include <array>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tumsvaldis {

namespace {

// As many as the system itself follows in one path.
constexpr int kMostLinks = 40;
// O_PATH opens a folder only as a place to look names up from, without read permission on it;
// O_NOFOLLOW together with O_DIRECTORY makes the open fail on a link.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::optional<std::string> ReadLink(int folder, const std::string& name)
{
    std::array<char, PATH_MAX> target {};
    const ssize_t length = ::readlinkat(folder, name.c_str(), target.data(), target.size());
    // The call adds no terminator and cuts a long target short without an error, so a result that
    // fills the buffer may be incomplete and counts as a failure.
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
        return std::nullopt;
    }
    return std::string(target.data(), static_cast<std::size_t>(length));
}

// Puts the parts of the path, in their order, before those still to be walked.
void PutBefore(std::deque<std::string>& parts, const std::string& path)
{
    // A path ../data/f gives the parts .., data and f. A leading, doubled or trailing slash gives
    // an empty part, which FollowLinkChain skips.
    std::vector<std::string> pathParts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        pathParts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    parts.insert(parts.begin(), pathParts.begin(), pathParts.end());
}

} // namespace

bool IsTrusted(uid_t owner) { return owner == ::geteuid() || owner == 0; }

bool OnlyTrustedWriteIn(const struct stat& folder)
{
    return IsTrusted(folder.st_uid) && (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool FolderKeepsLinks(int folder)
{
    struct stat status { };
    if (::fstat(folder, &status) != 0) {
        return false;
    }
    // In a sticky folder only an entry's owner, the folder's owner or the superuser may rename or
    // remove the entry, so a folder of the superuser's with mode 1777 passes although everyone may
    // write in it.
    return OnlyTrustedWriteIn(status) || (IsTrusted(status.st_uid) && (status.st_mode & S_ISVTX) != 0);
}

std::optional<ChainEnd> FollowLinkChain(SystemCalls& calls, int folder, const std::string& link)
{
    // The walk moves a descriptor of its own from folder to folder, so the caller's stays as it
    // was.
    Descriptor at(calls, calls.Openat(folder, ".", kFolderFlags, 0));
    std::deque<std::string> parts {link};
    int links = 0;
    while (at.Get() >= 0 && !parts.empty()) {
        std::string part = std::move(parts.front());
        parts.pop_front();
        if (part.empty() || part == ".") {
            continue;
        }
        struct stat status { };
        if (calls.Fstatat(at.Get(), part.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            return std::nullopt;
        }
        if (!S_ISLNK(status.st_mode)) {
            if (parts.empty()) {
                return ChainEnd {std::move(at), std::move(part), status};
            }
            // Not following a link that took the folder's place since it was looked at.
            at = Descriptor(calls, calls.Openat(at.Get(), part.c_str(), kFolderFlags, 0));
            continue;
        }
        // The count is raised before the other tests, so a chain that goes round ends at its 41st
        // link.
        const std::optional<std::string> target
            = ++links <= kMostLinks && IsTrusted(status.st_uid) && FolderKeepsLinks(at.Get())
            ? ReadLink(at.Get(), part)
            : std::nullopt;
        if (!target) {
            return std::nullopt;
        }
        // A relative target goes on from the folder that holds the link, which is still open here;
        // an absolute one starts again at the root.
        if (target->starts_with('/')) {
            at = Descriptor(calls, calls.Openat(AT_FDCWD, "/", kFolderFlags, 0));
        }
        PutBefore(parts, *target);
    }
    return std::nullopt;
}

} // namespace tumsvaldis
