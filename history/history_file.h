#pragma once

#include "history/season_record.h"
#include "storage/file_store.h"
#include "storage/text_file.h"

#include <cstddef>
#include <vector>

namespace tumsvaldis {

// The history of finished seasons, beside the game's other data files: a UTF-8 CSV table with a
// header line, one season a line (see SeasonLine).
inline constexpr const char* kHistoryFileName = "Vesture.csv";
// The file keeps the latest seasons, this many.
inline constexpr std::size_t kKeptSeasons = 1000;
// A season's line holds its 150 days in a few kilobytes; a line longer than the bound is damaged.
// A file with some lines added by hand is still read to its latest seasons.
inline constexpr std::size_t kSeasonLineBytes = std::size_t {16} * 1024;
inline constexpr ReadBounds kHistoryBounds {
    4 * kKeptSeasons, kSeasonLineBytes, std::size_t {16} * 1024 * 1024};

struct HistoryFile {
    // Oldest first, at most kKeptSeasons of them: the latest.
    std::vector<SeasonRecord> seasons;
    FileSeen seen;
};

// The seasons of the file. A line that is not a season (the header, a damaged or a cut line) is
// passed over; a file that is missing or cannot be read has none.
HistoryFile ReadHistoryFile(FileStore& files);

// The seasons, oldest first.
std::vector<SeasonRecord> ReadSeasonHistory(FileStore& files);

// Adds the season as the latest, dropping the oldest beyond kKeptSeasons, and writes the file whole;
// on failure the earlier file stays. A file that cannot be read is not replaced, which would lose
// its seasons: that is a failure too.
SaveResult AppendSeason(FileStore& files, const SeasonRecord& season);

} // namespace tumsvaldis
