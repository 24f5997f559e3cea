#pragma once

#include "file_store.h"

#include <filesystem>

namespace tumsvaldis {

// The data files of one folder on disk (the current directory in the game).
// A name reaches the entry that matches it without regard to letter case, so "top.dat" and
// "Top.dat" are one file; a write goes to a new file beside the old one, flushed to disk and
// renamed over it, so a failed write leaves the old file whole.
class DirectoryStore final : public FileStore {
public:
    explicit DirectoryStore(std::filesystem::path folder);

    std::unique_ptr<std::istream> OpenForReading(const std::string& name) override;
    bool Replace(const std::string& name, const std::string& bytes) override;

    // The existing entry spelt exactly as written, else the first entry in byte order whose
    // name matches without regard to case, else the name as written.
    std::filesystem::path Resolve(const std::string& name) const;

private:
    std::filesystem::path folder_;
};

} // namespace tumsvaldis
