// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/chm_stamps.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tumsvaldis::tools {

namespace {

// The ITSF header: its version, its time, then where the directory and the content start (the
// content's start is in version 3 only).
constexpr std::string_view kFileSignature = "ITSF";
constexpr std::size_t kFileVersionAt = 0x04;
constexpr std::uint64_t kFileVersion = 3;
constexpr std::size_t kFileStampAt = 0x10;
constexpr std::size_t kDirectoryOffsetAt = 0x48;
constexpr std::size_t kDirectoryLengthAt = 0x50;
constexpr std::size_t kContentOffsetAt = 0x58;
// The directory's ITSP header: its own length, the size of its chunks and how many there are.
constexpr std::string_view kDirectorySignature = "ITSP";
constexpr std::size_t kDirectoryHeaderLengthAt = 0x08;
constexpr std::size_t kChunkSizeAt = 0x10;
constexpr std::size_t kChunkCountAt = 0x2C;
// A listing chunk: the free space at its end, then its entries from its own header's end.
constexpr std::string_view kListingSignature = "PMGL";
constexpr std::size_t kFreeSpaceAt = 0x04;
constexpr std::size_t kListingHeaderSize = 0x14;

constexpr std::string_view kSystemName = "/#SYSTEM";
constexpr std::size_t kSystemVersionSize = 4;
constexpr std::size_t kSystemEntryHeaderSize = 4;
constexpr std::uint16_t kStampEntry = 10;
constexpr std::size_t kStampSize = 4;

// An unsigned little-endian number of `width` bytes at `at`, when the bytes hold it.
std::optional<std::uint64_t> LittleEndian(std::string_view bytes, std::uint64_t at, std::size_t width)
{
    if (at > bytes.size() || bytes.size() - at < width) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (std::size_t byte = width; byte-- > 0;) {
        value = (value << 8U) | static_cast<unsigned char>(bytes[at + byte]);
    }
    return value;
}

// The bytes from `offset`, `length` long, when they lie within `bytes`.
std::optional<std::string_view> Part(std::string_view bytes, std::uint64_t offset, std::uint64_t length)
{
    if (offset > bytes.size() || bytes.size() - offset < length) {
        return std::nullopt;
    }
    return bytes.substr(offset, length);
}

// Reads a listing chunk's entries: names and the ENCINT numbers of the CHM format, seven bits a
// byte, the most significant first, the top bit set on all but the last byte.
class EntryReader {
public:
    explicit EntryReader(std::string_view entries)
        : entries_(entries)
    { }

    bool AtEnd() const { return at_ >= entries_.size(); }

    std::optional<std::uint64_t> Number()
    {
        constexpr int kMostBytes = 9;
        std::uint64_t value = 0;
        for (int count = 0; count < kMostBytes && at_ < entries_.size(); ++count) {
            const auto byte = static_cast<unsigned char>(entries_[at_++]);
            value = (value << 7U) | (byte & 0x7FU);
            if ((byte & 0x80U) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }

    std::optional<std::string_view> Text(std::uint64_t length)
    {
        const auto text = Part(entries_, at_, length);
        if (text) {
            at_ += text->size();
        }
        return text;
    }

private:
    std::string_view entries_;
    std::size_t at_ = 0;
};

struct Place {
    std::uint64_t offset;
    std::uint64_t length;
};

// Where the listing chunk puts "#SYSTEM" in the uncompressed section 0, if it lists it there.
std::optional<Place> SystemInChunk(std::string_view chunk)
{
    const auto freeSpace = LittleEndian(chunk, kFreeSpaceAt, 4);
    if (!chunk.starts_with(kListingSignature) || !freeSpace
        || *freeSpace > chunk.size() - kListingHeaderSize) {
        return std::nullopt;
    }
    EntryReader reader(chunk.substr(kListingHeaderSize, chunk.size() - kListingHeaderSize - *freeSpace));
    while (!reader.AtEnd()) {
        const auto nameLength = reader.Number();
        const auto name = nameLength ? reader.Text(*nameLength) : std::nullopt;
        const auto section = reader.Number();
        const auto offset = reader.Number();
        const auto length = reader.Number();
        if (!name || !section || !offset || !length) {
            return std::nullopt;
        }
        if (*name == kSystemName && *section == 0) {
            return Place {*offset, *length};
        }
    }
    return std::nullopt;
}

// Where the directory puts "#SYSTEM", from the directory's start.
std::optional<Place> SystemInDirectory(std::string_view directory)
{
    const auto headerLength = LittleEndian(directory, kDirectoryHeaderLengthAt, 4);
    const auto chunkSize = LittleEndian(directory, kChunkSizeAt, 4);
    const auto chunkCount = LittleEndian(directory, kChunkCountAt, 4);
    if (!directory.starts_with(kDirectorySignature) || !headerLength || !chunkSize || !chunkCount
        || *chunkSize <= kListingHeaderSize) {
        return std::nullopt;
    }
    for (std::uint64_t index = 0; index < *chunkCount; ++index) {
        const auto chunk = Part(directory, *headerLength + index * *chunkSize, *chunkSize);
        if (!chunk) {
            return std::nullopt;
        }
        if (const auto place = SystemInChunk(*chunk)) {
            return place;
        }
    }
    return std::nullopt;
}

// Where entry 10's time lies in the file, if "#SYSTEM" has that entry.
std::optional<std::size_t> SystemStampAt(std::string_view system, std::size_t systemAt)
{
    for (std::size_t at = kSystemVersionSize; at + kSystemEntryHeaderSize <= system.size();) {
        const auto code = LittleEndian(system, at, 2);
        const auto length = LittleEndian(system, at + 2, 2);
        at += kSystemEntryHeaderSize;
        if (*code == kStampEntry && *length == kStampSize && Part(system, at, kStampSize)) {
            return systemAt + at;
        }
        at += *length;
    }
    return std::nullopt;
}

} // namespace

bool ClearChmStamps(std::string& bytes)
{
    const std::string_view file = bytes;
    const auto directoryOffset = LittleEndian(file, kDirectoryOffsetAt, 8);
    const auto directoryLength = LittleEndian(file, kDirectoryLengthAt, 8);
    const auto contentOffset = LittleEndian(file, kContentOffsetAt, 8);
    if (!file.starts_with(kFileSignature) || LittleEndian(file, kFileVersionAt, 4) != kFileVersion
        || !directoryOffset || !directoryLength || !contentOffset) {
        return false;
    }
    const auto directory = Part(file, *directoryOffset, *directoryLength);
    const auto place = directory ? SystemInDirectory(*directory) : std::nullopt;
    const auto system = place && *contentOffset <= file.size()
        ? Part(file.substr(*contentOffset), place->offset, place->length)
        : std::nullopt;
    if (!system) {
        return false;
    }
    const auto systemStamp = SystemStampAt(*system, *contentOffset + place->offset);
    bytes.replace(kFileStampAt, kStampSize, kStampSize, '\0');
    if (systemStamp) {
        bytes.replace(*systemStamp, kStampSize, kStampSize, '\0');
    }
    return true;
}

} // namespace tumsvaldis::tools
