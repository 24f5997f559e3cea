// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/descriptor.h"

#include <filesystem>
#include <string>

namespace tumsvaldis {

// Whether a file of the game folder that the game hands to another program, the help file to its
// viewer, can be taken as one the player meant to be there.
enum class HandedFileTrust {
    Missing,
    Trusted,
    // Another user's in a folder others may write in, or behind a link that is not followed.
    Untrusted,
};

struct HandedFile {
    HandedFileTrust trust = HandedFileTrust::Missing;
    // A trusted regular file, open for reading (and closed on exec), so that what is handed on is the
    // very file judged, not one swapped in after; none for anything else.
    Descriptor file;
};

// The file `name` of the folder, by the rules of the game's written files: a link counts only when
// every link of its chain is the player's or the superuser's in a folder that keeps links; the file
// is trusted when it is the player's or the superuser's, or when no one else may write in its folder,
// so no one else can have put it there.
HandedFile OpenHandedFile(const std::filesystem::path& folder, const std::string& name);

} // namespace tumsvaldis
