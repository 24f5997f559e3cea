// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/handed_file.h"

#include "link_chain.h"
#include "storage/descriptor.h"
#include "storage/system_calls.h"

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace tumsvaldis {

namespace {

HandedFileTrust TrustOfFileIn(int folder, const struct stat& file)
{
    struct stat status { };
    const bool folderKept = ::fstat(folder, &status) == 0 && OnlyTrustedWriteIn(status);
    return IsTrusted(file.st_uid) || folderKept ? HandedFileTrust::Trusted : HandedFileTrust::Untrusted;
}

} // namespace

HandedFileTrust TrustOfHandedFile(const std::filesystem::path& folder, const std::string& name)
{
    SystemCalls& calls = RealSystemCalls();
    const Descriptor at(calls, calls.Openat(AT_FDCWD, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0));
    struct stat status { };
    if (at.Get() < 0 || calls.Fstatat(at.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return HandedFileTrust::Missing;
    }
    if (!S_ISLNK(status.st_mode)) {
        return TrustOfFileIn(at.Get(), status);
    }
    // The program handed the file follows the link just as the system does; a link the game would not
    // follow is not handed on.
    const std::optional<ChainEnd> end = FollowLinkChain(calls, at.Get(), name);
    return end ? TrustOfFileIn(end->folder.Get(), end->status) : HandedFileTrust::Untrusted;
}

} // namespace tumsvaldis
