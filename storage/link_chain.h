// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/descriptor.h"
#include "storage/system_calls.h"

#include <optional>
#include <string>
#include <sys/stat.h>

namespace tumsvaldis {

// The entry a chain of symbolic links ends at: its folder, held open, its name there and what it is.
struct ChainEnd {
    Descriptor folder;
    std::string name;
    struct stat status { };
};

// The player or the superuser.
bool IsTrusted(uid_t owner);

// No one but the player and the superuser may write in the folder: it is the player's or the
// superuser's, and no one else may write in it.
bool OnlyTrustedWriteIn(const struct stat& folder);

// No one but the player and the superuser can replace a link in the folder: no one else may write in
// it, or it is the player's or the superuser's and sticky.
bool FolderKeepsLinks(int folder);

// Follows the link `link` in `folder`, and every link it leads through, a folder on the way
// included, one entry at a time. Each link on the way must be the player's own or the superuser's
// and lie in a folder that keeps links; otherwise, or when the chain breaks off or goes round,
// nothing.
std::optional<ChainEnd> FollowLinkChain(SystemCalls& calls, int folder, const std::string& link);

} // namespace tumsvaldis
