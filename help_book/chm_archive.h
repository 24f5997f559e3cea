// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct mschm_decompressor;
struct mschmd_header;
struct mschmd_file;

namespace tumsvaldis::viewer {

class MemorySystem;

// A compiled HTML Help file read from its bytes with libmspack. What it takes is bounded, as a help
// file may come from anyone: a file is read up to kLargestEntry bytes, the compressed files up to
// kLargestCompressedSection bytes in all, the directory up to kMostEntries files, and libmspack's
// memory up to kMemoryBudget; what lies beyond is left out.
class ChmArchive {
public:
    static constexpr std::size_t kLargestEntry = std::size_t {4} << 20U;
    static constexpr std::size_t kLargestCompressedSection = std::size_t {16} << 20U;
    static constexpr std::size_t kMostEntries = 10'000;
    static constexpr std::size_t kMemoryBudget = std::size_t {32} << 20U;

    // An archive that could not be opened holds no files.
    explicit ChmArchive(std::string bytes);
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;
    ~ChmArchive();

    bool IsOpen() const { return header_ != nullptr; }

    // The paths of the ordinary files in the archive's directory, such as "/index.html".
    std::set<std::string> FilePaths() const;

    // Whether the archive has a file at this path; the archive matches names without regard to case.
    bool Holds(const std::string& path) const;

    // The file's whole content, or nothing when the archive has no such file or it was left out.
    std::optional<std::string> Read(const std::string& path) const;

    // Whether a part of the archive was left out so far: a file too large or that does not
    // decompress, the files beyond the most the directory keeps.
    bool LeftOut() const { return leftOut_; }

private:
    // A file's bytes as far as they were extracted, and whether that is all of them.
    struct Extracted {
        std::string bytes;
        bool whole = false;
    };

    void ListEntries();
    Extracted Extract(mschmd_file& file, std::size_t largest) const;
    const std::string& CompressedSection() const;

    std::string bytes_;
    std::unique_ptr<MemorySystem> system_;
    mschm_decompressor* decompressor_ = nullptr;
    mschmd_header* header_ = nullptr;
    // The files by their names in lower case.
    std::map<std::string, mschmd_file*> entries_;
    // The compressed files' section, decompressed at once when a file in it is first read.
    mutable std::optional<std::string> compressedSection_;
    mutable bool leftOut_ = false;
};

} // namespace tumsvaldis::viewer
