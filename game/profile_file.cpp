#include "profile_file.h"

#include <utility>

namespace tumsvaldis {

std::vector<std::string> ReadProfileLines(FileStore& files)
{
    std::vector<std::string> lines;
    const std::unique_ptr<std::istream> input = files.OpenForReading(kProfileReadName);
    if (!input) {
        return lines;
    }
    LineReader reader(*input, kProfileBounds);
    while (std::optional<std::string> line = reader.Next()) {
        lines.push_back(std::move(*line));
    }
    return lines;
}

bool WriteProfile(FileStore& files, const Profile& profile)
{
    return files.Replace(kProfileWriteName, EncodeLines({profile.vards, profile.vecums, profile.klicka}));
}

} // namespace tumsvaldis
