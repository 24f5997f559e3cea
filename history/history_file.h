// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/season_line.h"
#include "history/season_record.h"
#include "storage/file_store.h"
#include "storage/text_file.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tumsvaldis {

// The history of finished seasons, beside the game's other data files: a UTF-8 CSV table with a
// header line, one season a line (see SeasonColumns).
inline constexpr const char* kHistoryFileName = "Vesture.csv";
// The seasons read and kept, this many: the latest.
inline constexpr std::size_t kKeptSeasons = 1000;
// A season's line holds its 150 days in a few kilobytes; a line longer than the bound is damaged.
inline constexpr std::size_t kSeasonLineBytes = std::size_t {16} * 1024;
// The reader takes the file's last this many bytes, where its newest seasons are.
inline constexpr std::size_t kHistoryReadBytes = std::size_t {16} * 1024 * 1024;
// A save adds its season's line at the end of the file; once that would take the file past this
// size, the save writes the file anew with the latest kKeptSeasons seasons. Some 1,600 seasons of
// 150 days, and well within what the reader takes.
inline constexpr std::size_t kHistoryCompactionBytes = std::size_t {2} * 1024 * 1024;

struct HistoryFile {
    // Oldest first, at most kKeptSeasons of them: the latest.
    std::vector<SeasonRecord> seasons;
    // A file whose header cannot be read counts as unreadable.
    FileSeen seen;
    // The file's columns; nothing for a missing or empty file, or one that cannot be read.
    std::optional<SeasonColumns> columns;
};

// The seasons of the file. A line that is not a season (a damaged or a cut line) is passed over; a
// file that is missing or cannot be read, or whose header cannot be read, has none.
HistoryFile ReadHistoryFile(FileStore& files);

// The seasons, oldest first.
std::vector<SeasonRecord> ReadSeasonHistory(FileStore& files);

// Adds the season as the latest: its line at the end of the file, flushed to disk, in the order of
// the file's columns. A file past kHistoryCompactionBytes, or without all the game's columns, is
// written anew instead, whole, with the latest kKeptSeasons seasons and every column it had; on
// failure the earlier file stays. A file that cannot be read, or whose header cannot, is not
// written, which would lose its seasons: that is a failure too.
SaveResult AppendSeason(FileStore& files, const SeasonRecord& season);

} // namespace tumsvaldis
