// SPDX-License-Identifier: GPL-3.0-or-later
// The history read, from whatever the history file holds, and the append after it.
#include "history/history_file.h"
#include "history/season_line.h"
#include "tests/support/memory_store.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace tumsvaldis;

void CheckSeasons(const HistoryFile& history)
{
    if (history.seasons.size() > kKeptSeasons) {
        std::abort();
    }
    const SeasonColumns columns = history.columns.value_or(SeasonColumns::Ours());
    for (const SeasonRecord& season : history.seasons) {
        // What is read is written back as it was read.
        if (columns.Parse(columns.Line(season)) != season) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    testing::MemoryStore files;
    files.files["vesture.csv"] = std::string(reinterpret_cast<const char*>(data), size);

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // A timeline is checked without reading its days, and read only when asked for.
    if (IsTimelineField(bytes) != ParseTimelineField(bytes).has_value()) {
        std::abort();
    }
    const HistoryFile before = ReadHistoryFile(files);
    CheckSeasons(before);

    SeasonRecord added;
    added.nickname = "Žibens";
    added.finalRank = 1;
    added.highestRank = 1;
    added.timeline = {{1, 2, 1, 0}};
    const SaveResult saved = AppendSeason(files, added);
    // A file that cannot be read is not written over; any other keeps its seasons and adds one.
    if (before.seen.condition == FileCondition::Unreadable) {
        if (saved == SaveResult::Saved || files.files["vesture.csv"] != bytes) {
            std::abort();
        }
        return 0;
    }
    const HistoryFile after = ReadHistoryFile(files);
    CheckSeasons(after);
    if (saved != SaveResult::Saved || after.seasons.empty() || after.seasons.back() != added
        || after.seasons.size() != std::min(before.seasons.size() + 1, kKeptSeasons)) {
        std::abort();
    }
    return 0;
}
