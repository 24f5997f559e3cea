// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace tumsvaldis::platform {

// Where a user's games keep what no other user may open or take, their folder locks and front
// doors: "tumsvaldis" in the user's runtime folder ($XDG_RUNTIME_DIR) where that is a folder of the
// user's own that no one else may enter, else "/tmp/tumsvaldis-<user id>".
std::string PrivateFolderPath(uid_t user);

// The running user's private folder, made when it is missing; nothing when it is not a folder of
// theirs that only they may enter (another user made it first, say).
std::optional<std::string> PrivateFolder();

// The name of a game folder's entries in the private folder: its device and inode, so that every
// path to the folder, through links and bind mounts too, leads to the same ones. Nothing when the
// folder cannot be looked at.
std::optional<std::string> FolderKey(const std::string& folder);

} // namespace tumsvaldis::platform
