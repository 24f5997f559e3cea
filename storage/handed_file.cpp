// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/handed_file.h"

#include "link_chain.h"
#include "storage/system_calls.h"

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace tumsvaldis {

namespace {

bool IsTrustedIn(SystemCalls& calls, int folder, const struct stat& file)
{
    struct stat status { };
    return IsTrusted(file.st_uid) || (calls.Fstat(folder, &status) == 0 && OnlyTrustedWriteIn(status));
}

// Opens the entry that was judged; an entry swapped in since is found out and not handed on.
HandedFile OpenJudged(SystemCalls& calls, int folder, const std::string& name, const struct stat& judged)
{
    if (!IsTrustedIn(calls, folder, judged)) {
        return {HandedFileTrust::Untrusted, {}};
    }
    if (!S_ISREG(judged.st_mode)) {
        return {HandedFileTrust::Trusted, {}};
    }
    Descriptor file(
        calls, calls.Openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
    struct stat opened { };
    if (file.Get() < 0 || calls.Fstat(file.Get(), &opened) != 0) {
        return {HandedFileTrust::Missing, {}};
    }
    if (opened.st_dev != judged.st_dev || opened.st_ino != judged.st_ino) {
        return {HandedFileTrust::Untrusted, {}};
    }
    return {HandedFileTrust::Trusted, std::move(file)};
}

} // namespace

HandedFile OpenHandedFile(const std::filesystem::path& folder, const std::string& name)
{
    SystemCalls& calls = RealSystemCalls();
    const Descriptor at(calls, calls.Openat(AT_FDCWD, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0));
    struct stat status { };
    if (at.Get() < 0 || calls.Fstatat(at.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return {};
    }
    if (!S_ISLNK(status.st_mode)) {
        return OpenJudged(calls, at.Get(), name, status);
    }
    // A link the game would not follow is not handed on: the other program would follow it.
    const std::optional<ChainEnd> end = FollowLinkChain(calls, at.Get(), name);
    return end ? OpenJudged(calls, end->folder.Get(), end->name, end->status)
               : HandedFile {HandedFileTrust::Untrusted, {}};
}

} // namespace tumsvaldis
