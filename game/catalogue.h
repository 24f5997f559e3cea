#pragma once

#include "file_store.h"

#include <string>
#include <vector>

namespace tumsvaldis {

inline constexpr const char* kCatalogueFile = "crime.dat";

// The block of one rank in "crime.dat": entry 0 is the rank title, entries 1..7 the crime names.
// Always 8 entries. A read that fails repeats the last line read during this call (empty when
// none was), so a missing or short catalogue still gives 8 texts.
std::vector<std::string> ReadCatalogueBlock(FileStore& files, int level);

} // namespace tumsvaldis
