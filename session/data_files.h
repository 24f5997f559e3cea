// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/leader_record.h"
#include "game/profile_file.h"
#include "history/history_file.h"

#include <string>
#include <vector>

namespace tumsvaldis {

// The names of the files the game writes in its folder, as it spells them.
inline std::vector<std::string> WrittenDataFiles()
{
    return {kLeaderWriteName, kProfileWriteName, kHistoryFileName};
}

} // namespace tumsvaldis
