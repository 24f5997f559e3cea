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

// The first two lines of the leader file, or nothing when it is missing or shorter.
std::optional<LeaderRecord> ReadLeaderFile(FileStore& files);

// Returns false when the file could not be written; the earlier file then stays.
bool WriteLeaderFile(FileStore& files, const LeaderRecord& record);

} // namespace tumsvaldis
