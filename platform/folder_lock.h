#pragma once

#include <string>

namespace tumsvaldis::platform {

// An exclusive lock on a folder (plain C++, for every front end of the game), held while this object lives.
// The system releases it with the process however that ends, a killed process included. Programs this one
// starts do not inherit it.
//
// A folder that can be read is locked itself, and nothing is written into it. One that can only be entered,
// or whose file system does not lock folders, is locked through a file of the game's own in it,
// kLockFileName, which is left in place.
class FolderLock final {
public:
    static constexpr const char* kLockFileName = ".tumsvaldis.lock";

    enum class Outcome {
        Taken,
        HeldElsewhere,
        // Neither the folder nor a lock file in it can be opened and locked.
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

// What a start is told when another game holds the folder, in windows and in a terminal alike.
std::string HeldElsewhereText();

// What a start is told when the folder cannot be locked, and so cannot be kept to one game.
std::string UnavailableText();

} // namespace tumsvaldis::platform
