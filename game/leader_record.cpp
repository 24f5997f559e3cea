#include "leader_record.h"

#include <utility>

namespace tumsvaldis {

std::optional<LeaderRecord> ReadLeaderFile(FileStore& files)
{
    const std::unique_ptr<std::istream> input = files.OpenForReading(kLeaderReadName);
    if (!input) {
        return std::nullopt;
    }
    LineReader reader(*input, kLeaderBounds);
    std::optional<std::string> boss = reader.Next();
    std::optional<std::string> punkti = reader.Next();
    if (!boss || !punkti) {
        return std::nullopt;
    }
    return LeaderRecord {std::move(*boss), std::move(*punkti)};
}

bool WriteLeaderFile(FileStore& files, const LeaderRecord& record)
{
    return files.Replace(kLeaderWriteName, EncodeLines({record.boss, record.punkti}));
}

} // namespace tumsvaldis
