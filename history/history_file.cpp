// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_file.h"

#include <algorithm>
#include <istream>
#include <string_view>
#include <utility>

namespace tumsvaldis {

namespace {

// Spreadsheets take a file that starts with it for UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr ReadBounds kHeaderBounds {1, kSeasonLineBytes, kSeasonLineBytes + kLineEnd.size()};
constexpr ReadBounds kSeasonBounds {
    kHistoryReadBytes, kSeasonLineBytes, kHistoryReadBytes + kSeasonLineBytes};
// A season whose file changed between its read and its write is tried again, this often.
constexpr int kAppendTries = 3;

std::string_view WithoutByteOrderMark(std::string_view line)
{
    return line.starts_with(kByteOrderMark) ? line.substr(kByteOrderMark.size()) : line;
}

// Drops the oldest season, at the front, before adding one to a full list. The test for equality
// is enough because the list grows by one season at a time through this function.
void Keep(std::vector<SeasonRecord>& seasons, SeasonRecord season)
{
    if (seasons.size() == kKeptSeasons) {
        seasons.erase(seasons.begin());
    }
    seasons.push_back(std::move(season));
}

// Builds the whole file in memory: the byte order mark, the header, then the seasons in the order
// given, every line closed by CR LF so that a later append starts on a line of its own.
std::string FileBytes(const SeasonColumns& columns, const std::vector<SeasonRecord>& seasons)
{
    std::string bytes(kByteOrderMark);
    bytes += columns.HeaderLine();
    bytes += kLineEnd;
    for (const SeasonRecord& season : seasons) {
        bytes += columns.Line(season);
        bytes += kLineEnd;
    }
    return bytes;
}

// The file with its header read: the stream stands at the second line. A file whose header cannot
// be read counts as unreadable.
struct OpenedHistory {
    OpenedFile file;
    std::optional<SeasonColumns> columns;
    std::size_t headerBytes = 0;
};

OpenedHistory OpenHistory(FileStore& files)
{
    OpenedHistory history {files.OpenForReading(kHistoryFileName), std::nullopt, 0};
    if (!history.file.stream) {
        return history;
    }
    // ReadSeasons puts a second reader on the same stream, so this one must take no bytes past the
    // header line; they would be lost to the other.
    LineReader reader(*history.file.stream, kHeaderBounds);
    const std::optional<std::string> header = reader.NextBytes();
    if (header && !reader.LastLineCut()) {
        history.columns = SeasonColumns::FromHeader(WithoutByteOrderMark(*header));
        history.headerBytes = header->size() + kLineEnd.size();
    }
    // A header that is cut or not understood makes the file unreadable, which keeps the writers
    // below from replacing it. A file without any header line keeps the condition the store gave
    // and can still be written.
    if (history.file.stream->bad() || (header && !history.columns)) {
        history.file.seen = {FileCondition::Unreadable, {}};
    }
    return history;
}

// Passes over all but the last kHistoryReadBytes of the file; whether any was passed over.
bool SkipToTheLatest(std::istream& stream, const FileSeen& seen, std::size_t headerBytes)
{
    // A negative size would become a huge number when made unsigned, so it counts as 0.
    const auto size = static_cast<std::size_t>(std::max<std::int64_t>(seen.version.size, 0));
    if (size <= headerBytes + kHistoryReadBytes) {
        return false;
    }
    // The header is already read, so it is not skipped twice. With a header of 200 bytes and a
    // file 300 bytes larger than kHistoryReadBytes, 100 bytes are passed over. The check above
    // keeps the subtraction from wrapping.
    stream.ignore(static_cast<std::streamsize>(size - headerBytes - kHistoryReadBytes));
    return true;
}

std::vector<SeasonRecord> ReadSeasons(std::istream& stream, const SeasonColumns& columns, bool startsInALine)
{
    std::vector<SeasonRecord> seasons;
    LineReader reader(stream, kSeasonBounds);
    bool partLine = startsInALine;
    std::string line;
    while (reader.NextBytesInto(line)) {
        // The exchange stands first so that it runs for every line and clears the flag after the
        // first. Behind the other tests it could stay set and cost a later, whole line. After a
        // skip the first line is dropped even if the skip happened to end at a line's start.
        if (std::exchange(partLine, false) || reader.LastLineCut() || line.empty()) {
            continue;
        }
        if (std::optional<SeasonRecord> season = columns.Parse(line)) {
            Keep(seasons, std::move(*season));
        }
    }
    return seasons;
}

// Reads the whole history again, adds the season and replaces the file. An unreadable file stops
// it, since the seasons in it could not be carried over.
SaveResult WriteAnew(FileStore& files, const SeasonRecord& season)
{
    HistoryFile history = ReadHistoryFile(files);
    if (history.seen.condition == FileCondition::Unreadable) {
        return SaveResult::OtherFailure;
    }
    Keep(history.seasons, season);
    // A missing or empty file has no columns and gets the game's own. Otherwise the file's columns
    // keep their order and the missing ones follow.
    const SeasonColumns columns = history.columns.value_or(SeasonColumns::Ours()).WithOursAdded();
    return files.Replace(kHistoryFileName, FileBytes(columns, history.seasons), std::nullopt);
}

// One attempt: an unreadable file is refused, a file without a usable set of columns or grown too
// large is written anew, and any other gets a single line added.
SaveResult TryAppend(FileStore& files, const SeasonRecord& season)
{
    const OpenedHistory history = OpenHistory(files);
    const FileSeen seen = history.file.seen;
    if (seen.condition == FileCondition::Unreadable) {
        // The store refuses it; it tells what stands in the file's place.
        const SaveResult refused = files.Append(kHistoryFileName, {}, seen);
        // Kept would make AppendSeason try again, which is no help for a file that cannot be read,
        // so it becomes a final failure.
        return refused == SaveResult::Kept ? SaveResult::OtherFailure : refused;
    }
    if (!history.columns || !history.columns->HoldsAllOurs()) {
        return WriteAnew(files, season);
    }
    const std::string line = history.columns->Line(season) + std::string(kLineEnd);
    // The limit is 2,097,152 bytes: with 2,097,000 in the file, a line of 200 bytes leads to a
    // rewrite. A file that would reach the limit exactly still takes the line.
    if (static_cast<std::size_t>(seen.version.size) + line.size() > kHistoryCompactionBytes) {
        return WriteAnew(files, season);
    }
    // The line follows the columns read above, so it fits only the file in the state `seen`
    // describes.
    return files.Append(kHistoryFileName, line, seen);
}

} // namespace

HistoryFile ReadHistoryFile(FileStore& files)
{
    OpenedHistory opened = OpenHistory(files);
    HistoryFile history {{}, opened.file.seen, opened.columns};
    if (!opened.columns || history.seen.condition != FileCondition::Readable) {
        return history;
    }
    std::istream& stream = *opened.file.stream;
    const bool skipped = SkipToTheLatest(stream, history.seen, opened.headerBytes);
    history.seasons = ReadSeasons(stream, *opened.columns, skipped);
    if (stream.bad()) {
        // Seasons read before a stream error are thrown away, because WriteAnew would take a
        // partial list for the whole history and drop the rest.
        return {{}, {FileCondition::Unreadable, {}}, std::nullopt};
    }
    return history;
}

std::vector<SeasonRecord> ReadSeasonHistory(FileStore& files) { return ReadHistoryFile(files).seasons; }

SaveResult AppendSeason(FileStore& files, const SeasonRecord& season)
{
    // Kept means that the file changed in between, so each try opens it and reads its header
    // afresh. The caller never gets Kept: when the tries run out it becomes OtherFailure.
    for (int attempt = 0; attempt < kAppendTries; ++attempt) {
        const SaveResult result = TryAppend(files, season);
        if (result != SaveResult::Kept) {
            return result;
        }
    }
    return SaveResult::OtherFailure;
}

} // namespace tumsvaldis
