#pragma once

#include "storage/system_calls.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tumsvaldis {

// A new hidden file beside a target, e.g. ".Top.dat.42.0.tmp" (target, process, counter), that
// takes the target's place by a rename once it is written through to the disk, and is removed
// again otherwise.
class TemporaryFile {
public:
    TemporaryFile(SystemCalls& calls, const std::filesystem::path& target);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    TemporaryFile(TemporaryFile&&) = delete;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    ~TemporaryFile();

    // Gives the file these permission bits; a failure keeps those the umask gave.
    void KeepPermissions(mode_t mode);
    // Writes the bytes through to the disk and closes the file.
    bool WriteAndClose(const std::string& bytes);
    bool RenameOnto(const std::filesystem::path& target);

private:
    SystemCalls& calls_;
    std::filesystem::path path_;
    int descriptor_ = -1;
    bool exists_ = false;
};

// The target name a temporary file of a write that is no longer running was made for: its
// process has ended. Nothing for any other name.
std::optional<std::string> LeftoverTarget(const std::string& entryName);

// Removes the regular files in the folder that are temporaries left by killed writes; with a
// target name given, only those made for that target.
void RemoveLeftovers(SystemCalls& calls, const std::filesystem::path& folder,
    const std::optional<std::string>& target = std::nullopt);

} // namespace tumsvaldis
