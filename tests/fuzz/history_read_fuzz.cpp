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

void CheckSeasons(const std::vector<SeasonRecord>& seasons)
{
    if (seasons.size() > kKeptSeasons) {
        std::abort();
    }
    for (const SeasonRecord& season : seasons) {
        // What is read is written back as it was read.
        if (ParseSeasonLine(SeasonLine(season)) != season) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    testing::MemoryStore files;
    files.files["vesture.csv"] = std::string(reinterpret_cast<const char*>(data), size);

    const std::vector<SeasonRecord> seasons = ReadSeasonHistory(files);
    CheckSeasons(seasons);

    SeasonRecord added;
    added.nickname = "Žibens";
    added.finalRank = 1;
    added.highestRank = 1;
    added.timeline = {{1, 2, 1, 0}};
    if (AppendSeason(files, added) != SaveResult::Saved) {
        std::abort();
    }
    const std::vector<SeasonRecord> after = ReadSeasonHistory(files);
    CheckSeasons(after);
    if (after.empty() || after.back() != added
        || after.size() != std::min(seasons.size() + 1, kKeptSeasons)) {
        std::abort();
    }
    return 0;
}
