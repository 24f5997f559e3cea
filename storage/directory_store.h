// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_store.h"
#include "storage/folder_names.h"
#include "storage/system_calls.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tumsvaldis {

// The data files of one folder on disk (the current directory in the game). Names, owners and
// links follow FolderNames.
//
// Writes go to a new file beside the old one, flushed to disk and renamed over it, so a failed
// write leaves the old file whole; the new file keeps the old one's permission bits (read, write
// and execute only). A file without the player's write permission is not replaced. An append
// writes at the file's end in place and is flushed; a failed one is cut off again.
class DirectoryStore final : public FileStore {
public:
    // `writtenFiles` names the files the game writes. At start, the store removes the temporary
    // files that killed writes of those files left, beside each; the game builds its store at
    // start, while it holds the folder.
    DirectoryStore(std::filesystem::path folder, std::vector<std::string> writtenFiles,
        SystemCalls& calls = RealSystemCalls());

    OpenedFile OpenForReading(const std::string& name) override;
    SaveResult Replace(const std::string& name, const std::string& bytes,
        const std::optional<FileSeen>& unlessChangedSince) override;
    SaveResult Append(const std::string& name, const std::string& bytes, const FileSeen& seen) override;

private:
    SystemCalls& calls_;
    FolderNames names_;
};

} // namespace tumsvaldis
