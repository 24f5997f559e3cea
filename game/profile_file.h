// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_store.h"
#include "storage/text_file.h"

#include <string>
#include <vector>

namespace tumsvaldis {

inline constexpr const char* kProfileReadName = "user.dat";
inline constexpr const char* kProfileWriteName = "User.dat";
// Name, age and nickname; a line is far longer than the boxes they go into take.
inline constexpr ReadBounds kProfileBounds {3, 256, std::size_t {64} * 1024};

struct Profile {
    std::string vards;
    std::string vecums;
    std::string klicka;
};

// The profile lines the file holds, in order: name, age, nickname; at most three, fewer when the
// file is missing or shorter.
std::vector<std::string> ReadProfileLines(FileStore& files);

// On failure the earlier file stays.
SaveResult WriteProfile(FileStore& files, const Profile& profile);

} // namespace tumsvaldis
