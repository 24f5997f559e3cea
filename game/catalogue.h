// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_store.h"
#include "storage/text_file.h"

#include <string>
#include <vector>

namespace tumsvaldis {

inline constexpr const char* kCatalogueFile = "crime.dat";
// Rank 10's block ends on line 98; a line is far longer than a caption the game shows, and the
// file ten times longer than 98 such lines.
inline constexpr ReadBounds kCatalogueBounds {98, 1024, std::size_t {1024} * 1024};

// The block of one rank in "crime.dat": entry 0 is the rank title, entries 1..7 the crime names.
// Always 8 entries. A read that fails repeats the last line read during this call (empty when
// none was), so a missing or short catalogue still gives 8 texts.
std::vector<std::string> ReadCatalogueBlock(FileStore& files, int level);

} // namespace tumsvaldis
