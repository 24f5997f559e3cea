// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_file.h"

#include <utility>

namespace tumsvaldis {

// Loads the player's profile as however many lines the file yields, and saves it as three in the
// same order.
std::vector<std::string> ReadProfileLines(FileStore& files)
{
    std::vector<std::string> lines;
    const OpenedFile file = files.OpenForReading(kProfileReadName);
    if (!file.stream) {
        return lines;
    }
    LineReader reader(*file.stream, kProfileBounds);
    while (std::optional<std::string> line = reader.Next()) {
        lines.push_back(std::move(*line));
    }
    return lines;
}

SaveResult WriteProfile(FileStore& files, const Profile& profile)
{
    // With nullopt no earlier sighting of the file is required, unlike a leader record saved with
    // one.
    return files.Replace(
        kProfileWriteName, EncodeLines({profile.vards, profile.vecums, profile.klicka}), std::nullopt);
}

} // namespace tumsvaldis
