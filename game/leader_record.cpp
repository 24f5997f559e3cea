// SPDX-License-Identifier: GPL-3.0-or-later
#include "leader_record.h"

#include "career_rules.h"

#include <utility>

namespace tumsvaldis {

// Loads and saves the leader's nickname and points as two text lines; the FileSeen from a read can
// go back into a write, which then replaces only an unchanged file.
LeaderFile ReadLeaderFile(FileStore& files)
{
    OpenedFile file = files.OpenForReading(kLeaderReadName);
    if (!file.stream) {
        return {std::nullopt, file.seen};
    }
    LineReader reader(*file.stream, kLeaderBounds);
    std::optional<std::string> boss = reader.Next();
    std::optional<std::string> punkti = reader.Next();
    // Tested before the missing lines, since a read error can also cut the text short; the
    // condition from opening is then replaced by Unreadable.
    if (file.stream->bad()) {
        return {std::nullopt, {FileCondition::Unreadable, {}}};
    }
    if (!boss || !punkti) {
        return {std::nullopt, file.seen};
    }
    return {LeaderRecord {std::move(*boss), std::move(*punkti)}, file.seen};
}

std::optional<std::string> HeldPoints(const LeaderRecord& record)
{
    // Compares with the untranslated mark, so the test holds in every language.
    if (record.boss == NoLeader()) {
        return std::nullopt;
    }
    return record.punkti;
}

SaveResult WriteLeaderFile(
    FileStore& files, const LeaderRecord& record, const std::optional<FileSeen>& unlessChangedSince)
{
    return files.Replace(kLeaderWriteName, EncodeLines({record.boss, record.punkti}), unlessChangedSince);
}

} // namespace tumsvaldis
