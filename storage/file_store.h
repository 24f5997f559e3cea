#pragma once

#include <istream>
#include <memory>
#include <string>

namespace tumsvaldis {

// The folder that holds the game's data files. The rules reach the disk only through this, so
// tests can hand them files held in memory, or files that fail.
class FileStore {
public:
    virtual ~FileStore() = default;

    // The named file opened for reading, or nullptr when there is no such readable file.
    // The stream closes the file when it is destroyed.
    virtual std::unique_ptr<std::istream> OpenForReading(const std::string& name) = 0;

    // Replaces the named file's whole content. On failure the earlier file stays as it was and
    // false is returned.
    virtual bool Replace(const std::string& name, const std::string& bytes) = 0;
};

} // namespace tumsvaldis
