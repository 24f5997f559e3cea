#include "history_file.h"

#include "season_line.h"

#include <string_view>
#include <utility>

namespace tumsvaldis {

namespace {

// Spreadsheets take a file that starts with it for UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

std::string_view WithoutByteOrderMark(std::string_view line)
{
    return line.starts_with(kByteOrderMark) ? line.substr(kByteOrderMark.size()) : line;
}

void Keep(std::vector<SeasonRecord>& seasons, SeasonRecord season)
{
    if (seasons.size() == kKeptSeasons) {
        seasons.erase(seasons.begin());
    }
    seasons.push_back(std::move(season));
}

std::string FileBytes(const std::vector<SeasonRecord>& seasons)
{
    std::string bytes(kByteOrderMark);
    bytes += SeasonHeaderLine();
    bytes += kLineEnd;
    for (const SeasonRecord& season : seasons) {
        bytes += SeasonLine(season);
        bytes += kLineEnd;
    }
    return bytes;
}

} // namespace

HistoryFile ReadHistoryFile(FileStore& files)
{
    OpenedFile file = files.OpenForReading(kHistoryFileName);
    HistoryFile history {{}, file.seen};
    if (!file.stream) {
        return history;
    }
    LineReader reader(*file.stream, kHistoryBounds);
    bool first = true;
    while (const std::optional<std::string> line = reader.NextBytes()) {
        std::string_view text = *line;
        if (std::exchange(first, false)) {
            text = WithoutByteOrderMark(text);
        }
        std::optional<SeasonRecord> season = reader.LastLineCut() ? std::nullopt : ParseSeasonLine(text);
        if (season) {
            Keep(history.seasons, std::move(*season));
        }
    }
    if (file.stream->bad()) {
        return {{}, {FileCondition::Unreadable, {}}};
    }
    return history;
}

std::vector<SeasonRecord> ReadSeasonHistory(FileStore& files) { return ReadHistoryFile(files).seasons; }

SaveResult AppendSeason(FileStore& files, const SeasonRecord& season)
{
    HistoryFile history = ReadHistoryFile(files);
    if (history.seen.condition == FileCondition::Unreadable) {
        return SaveResult::OtherFailure;
    }
    Keep(history.seasons, season);
    return files.Replace(kHistoryFileName, FileBytes(history.seasons), std::nullopt);
}

} // namespace tumsvaldis
