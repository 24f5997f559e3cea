// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_store.h"

#include <cstddef>
#include <string>

namespace tumsvaldis {

enum class SavedFile { LeaderRecord, Profile, History };
inline constexpr std::size_t kSavedFiles = 3;

// What the player is told when the file could not be saved, with the reason in plain words.
std::string FailedSaveText(SavedFile file, SaveResult result);

} // namespace tumsvaldis
