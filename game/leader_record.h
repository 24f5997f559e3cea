// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_store.h"
#include "storage/text_file.h"

#include <optional>
#include <string>

namespace tumsvaldis {

inline constexpr const char* kLeaderReadName = "top.dat";
inline constexpr const char* kLeaderWriteName = "Top.dat";
// The nickname and the points; a line is far longer than any nickname or score.
inline constexpr ReadBounds kLeaderBounds {2, 1024, std::size_t {64} * 1024};

struct LeaderRecord {
    std::string boss;
    std::string punkti;

    bool operator==(const LeaderRecord&) const = default;
};

struct LeaderFile {
    // The first two lines of the file; nothing when it is missing, shorter or unreadable.
    std::optional<LeaderRecord> record;
    FileSeen seen;
};

LeaderFile ReadLeaderFile(FileStore& files);

// The record's points; nothing while no one holds the record, whose points mean nothing.
std::optional<std::string> HeldPoints(const LeaderRecord& record);

// Writes the record; given what was seen of the file, only while it is still as seen. On failure
// the earlier file stays.
SaveResult WriteLeaderFile(FileStore& files, const LeaderRecord& record,
    const std::optional<FileSeen>& unlessChangedSince = std::nullopt);

} // namespace tumsvaldis
