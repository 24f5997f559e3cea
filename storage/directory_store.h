#pragma once

#include "storage/file_store.h"
#include "storage/system_calls.h"

#include <filesystem>

namespace tumsvaldis {

// The data files of one folder on disk (the current directory in the game).
//
// Names: a name reaches the first entry in byte order whose name matches it without regard to
// letter case, else a new entry spelt as written. The rule does not depend on the spelling asked
// for, so "top.dat" and "Top.dat" reach one entry whatever spellings lie in the folder.
//
// Links: an entry that is a symbolic link to a regular file the player owns is read and written
// through: a write replaces that file, beside it. Any other link (dangling, to a folder or a
// device, to someone else's file) counts as no file: reading finds nothing, and a write replaces
// the link itself with a regular file in the folder, never touching where it led.
//
// Writes go to a new file beside the old one, flushed to disk and renamed over it, so a failed
// write leaves the old file whole; the new file keeps the old one's permission bits.
class DirectoryStore final : public FileStore {
public:
    // Removes the temporary files that killed writes left behind, in the folder and beside the
    // files its links lead to. The game builds its store at start, while it holds the folder.
    explicit DirectoryStore(std::filesystem::path folder, SystemCalls& calls = RealSystemCalls());

    std::unique_ptr<std::istream> OpenForReading(const std::string& name) override;
    bool Replace(const std::string& name, const std::string& bytes) override;

    // The entry the name reaches, for reading and writing alike.
    std::filesystem::path Resolve(const std::string& name) const;

private:
    std::filesystem::path folder_;
    SystemCalls& calls_;
};

} // namespace tumsvaldis
