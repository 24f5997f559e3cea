#pragma once

#include <string>

namespace tumsvaldis::platform {

// An exclusive lock on a folder itself (plain C++, for every front end of the game), held while this object
// lives. The system releases it with the process however that ends, a killed process included, and nothing is
// written into the folder. Programs this one starts do not inherit it.
class FolderLock final {
public:
    enum class Outcome {
        Taken,
        HeldElsewhere,
        // The folder cannot be opened or its file system has no locks.
        Unavailable,
    };

    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    Outcome Result() const { return outcome_; }

private:
    int descriptor_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
};

// What a start is told when another game holds the folder, in windows and in a terminal alike.
std::string HeldElsewhereText();

} // namespace tumsvaldis::platform
