// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_book/chm_archive.h"

#include "common/plain_text.h"
#include "memory_system.h"

#include <algorithm>
#include <mspack.h>

namespace tumsvaldis::viewer {

namespace {

// The number libmspack gives the compressed section; files in section 0 are stored as they are.
constexpr unsigned int kCompressedSection = 1;

std::string Lower(std::string text)
{
    std::ranges::transform(text, text.begin(), LowerAscii);
    return text;
}

// Names that end in "/" are folders. The other checks let later code cast offset and length to
// unsigned and follow section without testing again.
bool IsFileEntry(const mschmd_file& file)
{
    const std::string_view name = file.filename == nullptr ? std::string_view {} : file.filename;
    return !name.empty() && !name.ends_with('/') && file.offset >= 0 && file.length >= 0
        && file.section != nullptr;
}

// An ordinary file: not one of the archive's own records, "/#SYSTEM" or "/$WWKeywordLinks/...".
bool IsOrdinary(const std::string& path)
{
    return path.starts_with('/') && !path.starts_with("/#") && !path.starts_with("/$");
}

// Where the file stops within its section's uncompressed bytes; meant for entries that passed
// IsFileEntry.
std::size_t End(const mschmd_file& file)
{
    return static_cast<std::size_t>(file.offset) + static_cast<std::size_t>(file.length);
}

// Free Pascal's help compiler, chmcmd, writes the first of the header's two GUIDs twice; HTML Help
// and chmlib read such files, libmspack takes them for another format.
std::string WithSecondGuidMended(std::string bytes)
{
    constexpr std::string_view kSignature = "ITSF";
    constexpr std::size_t kSecondGuid = 0x28;
    constexpr std::string_view kGuid = "\x11\xFD\x01\x7C\xAA\x7B\xD0\x11\x9E\x0C\x00\xA0\xC9\x22\xE6\xEC";
    if (bytes.size() >= kSecondGuid + kGuid.size()
        && std::string_view(bytes).substr(0, kSignature.size()) == kSignature) {
        std::ranges::copy(kGuid, bytes.begin() + static_cast<std::ptrdiff_t>(kSecondGuid));
    }
    return bytes;
}

} // namespace

// Members are initialised in the order they are declared, so bytes_ is already mended when the
// system is made from it.
ChmArchive::ChmArchive(std::string bytes)
    : bytes_(WithSecondGuidMended(std::move(bytes)))
    , system_(std::make_unique<MemorySystem>(bytes_, kMemoryBudget))
{
    const MemorySystem::InUse inUse(*system_);
    // Made only once the system is in use, as it allocates through it.
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
    decompressor_ = mspack_create_chm_decompressor(system_->System());
    if (decompressor_ != nullptr) {
        header_ = decompressor_->open(decompressor_, "tv.chm");
    }
    if (header_ != nullptr) {
        ListEntries();
    }
}

// libmspack frees its memory through the system, which must therefore be in use here as well. The
// header goes first, as closing it needs the decompressor.
ChmArchive::~ChmArchive()
{
    const MemorySystem::InUse inUse(*system_);
    if (header_ != nullptr) {
        decompressor_->close(decompressor_, header_);
    }
    if (decompressor_ != nullptr) {
        mspack_destroy_chm_decompressor(decompressor_);
    }
}

// The entries point into the list that header_ owns and stay valid until the destructor closes it.
void ChmArchive::ListEntries()
{
    for (mschmd_file* file = header_->files; file != nullptr; file = file->next) {
        if (!IsFileEntry(*file)) {
            continue;
        }
        if (entries_.size() == kMostEntries) {
            leftOut_ = true;
            return;
        }
        // Of names that differ only in case, the first in the directory is kept.
        entries_.try_emplace(Lower(file->filename), file);
    }
}

std::set<std::string> ChmArchive::FilePaths() const
{
    std::set<std::string> paths;
    for (const auto& [name, file] : entries_) {
        if (IsOrdinary(file->filename)) {
            paths.insert(file->filename);
        }
    }
    return paths;
}

// Unlike FilePaths, this also finds the archive's own records, such as "/#SYSTEM".
bool ChmArchive::Holds(const std::string& path) const { return entries_.contains(Lower(path)); }

// A path that is not in the directory gives nothing and leaves leftOut_ alone; a listed file that
// cannot be given whole sets it.
std::optional<std::string> ChmArchive::Read(const std::string& path) const
{
    const auto found = entries_.find(Lower(path));
    if (found == entries_.end()) {
        return std::nullopt;
    }
    mschmd_file& file = *found->second;
    std::optional<std::string> content;
    if (static_cast<std::size_t>(file.length) > kLargestEntry) {
        content = std::nullopt;
    } else if (file.section->id == kCompressedSection) {
        const std::string& section = CompressedSection();
        // The section may have stopped short at a fault. A file at offset 100 with 50 bytes needs
        // 150 bytes of it, so files before the fault can still be read.
        if (End(file) <= section.size()) {
            content = section.substr(
                static_cast<std::size_t>(file.offset), static_cast<std::size_t>(file.length));
        }
    } else {
        Extracted extracted = Extract(file, static_cast<std::size_t>(file.length));
        if (extracted.whole) {
            content = std::move(extracted.bytes);
        }
    }
    leftOut_ = leftOut_ || !content;
    return content;
}

// Sets the output's bound, lets libmspack write, then takes what was written. The bytes are handed
// over even on an error, and the caller decides whether a part is of use.
ChmArchive::Extracted ChmArchive::Extract(mschmd_file& file, std::size_t largest) const
{
    const MemorySystem::InUse inUse(*system_);
    system_->StartOutput(largest);
    const int error = decompressor_->extract(decompressor_, &file, "extracted");
    return {system_->TakeOutput(), error == MSPACK_ERR_OK};
}

// The compressed files are decompressed together, once: libmspack would decompress from the start of
// the section for each file whose reset table is missing. What decompresses before a fault is kept.
const std::string& ChmArchive::CompressedSection() const
{
    if (compressedSection_) {
        return *compressedSection_;
    }
    // Finds how far decompression has to go. With files ending at 3, 12 and 20 MiB, it goes to 12
    // MiB; the last is past the bound and counts as left out.
    std::size_t end = 0;
    for (const auto& [name, file] : entries_) {
        if (file->section->id != kCompressedSection) {
            continue;
        }
        if (End(*file) <= kLargestCompressedSection) {
            end = std::max(end, End(*file));
        } else {
            leftOut_ = true;
        }
    }
    std::string name = "section";
    // A made-up entry that spans the section from its start, so that one extraction yields all the
    // files in it.
    mschmd_file section {nullptr, &header_->sec1.base, 0, static_cast<off_t>(end), name.data()};
    Extracted extracted = Extract(section, end);
    leftOut_ = leftOut_ || !extracted.whole;
    // Kept even when empty or cut short, so a faulty section is not decompressed again for each
    // file.
    compressedSection_ = std::move(extracted.bytes);
    return *compressedSection_;
}

} // namespace tumsvaldis::viewer
