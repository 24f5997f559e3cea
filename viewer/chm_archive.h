#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

struct chmFile;

namespace tumsvaldis::viewer {

// A compiled HTML Help file opened for reading.
class ChmArchive {
public:
    // An archive that could not be opened holds no files.
    explicit ChmArchive(const std::string& path);

    bool IsOpen() const { return file_ != nullptr; }

    // The paths of the ordinary files in the archive's directory, such as "/index.html".
    std::set<std::string> FilePaths() const;

    // Whether the archive has a file at this path; the archive matches names without regard to case.
    bool Holds(const std::string& path) const;

    // The file's whole content, or nothing when the archive has no such file.
    std::optional<std::string> Read(const std::string& path) const;

private:
    struct Close {
        void operator()(chmFile* file) const;
    };
    std::unique_ptr<chmFile, Close> file_;
};

} // namespace tumsvaldis::viewer
