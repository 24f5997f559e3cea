// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/system_calls.h"

#include <optional>
#include <string>
#include <vector>

namespace tumsvaldis {

// Writes all the bytes at the descriptor, a write at a time, repeating an interrupted one.
bool WriteAll(SystemCalls& calls, int descriptor, const std::string& bytes);
// Flushes the file to the disk, repeating an interrupted flush.
bool SyncToDisk(SystemCalls& calls, int descriptor);

// A new hidden file beside a target in a folder, e.g. ".Top.dat.42.0.tmp" (target, process,
// counter), that takes the target's place by a rename once it is written through to the disk, and
// is removed again otherwise.
class TemporaryFile {
public:
    // `folder` is a descriptor of the folder, open for as long as this lives.
    TemporaryFile(SystemCalls& calls, int folder, std::string target);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    TemporaryFile(TemporaryFile&&) = delete;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    ~TemporaryFile();

    // Gives the file these permission bits; a failure keeps those the umask gave.
    void KeepPermissions(mode_t mode);
    // Writes the bytes through to the disk and closes the file.
    bool WriteAndClose(const std::string& bytes);
    bool RenameOntoTarget();
    // The errno of the step that failed.
    int Error() const { return error_; }

private:
    bool Fail();

    SystemCalls& calls_;
    int folder_;
    std::string target_;
    std::string name_;
    int descriptor_ = -1;
    bool exists_ = false;
    int error_ = 0;
};

// The target name a temporary file of a write that is no longer running was made for: its
// process has ended. Nothing for any other name.
std::optional<std::string> LeftoverTarget(const std::string& entryName);

// Removes the player's own regular files in the folder that are temporaries killed writes left
// for one of the targets (their names matched without regard to letter case), listing the folder
// once. A folder that cannot be listed is left as it is.
void RemoveLeftovers(SystemCalls& calls, int folder, const std::vector<std::string>& targets);

} // namespace tumsvaldis
