// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace tumsvaldis::platform {

// An exclusive lock on a folder (plain C++, for every front end of the game), held while this object lives.
// The system releases it with the process however that ends, a killed process included. Programs this one
// starts do not inherit it.
//
// The lock is a file of the player's own in the player's private folder, named after the game folder's
// device and inode and left in place: no other user can open it, so no other user can hold it, and
// nothing is written into the game folder.
class FolderLock final {
public:
    enum class Outcome {
        Taken,
        HeldElsewhere,
        // The folder cannot be looked at, or its lock file cannot be opened and locked.
        Unavailable,
    };

    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    Outcome Result() const { return outcome_; }

private:
    Outcome Lock(int descriptor);

    // Set by Lock, which the constructor calls to initialise outcome_.
    int descriptor_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
};

// Where the lock of the folder is; nothing when the folder cannot be looked at.
std::optional<std::string> FolderLockPath(const std::string& folder);

// What a start is told when another game holds the folder, in windows and in a terminal alike.
std::string HeldElsewhereText();

// What a start is told when the folder cannot be locked, and so cannot be kept to one game.
std::string UnavailableText();

} // namespace tumsvaldis::platform
