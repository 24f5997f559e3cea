// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue block load at every rank, from whatever "crime.dat" holds.
#include "game/catalogue.h"
#include "storage/text_file.h"
#include "tests/support/memory_store.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tumsvaldis;
    testing::MemoryStore files;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    files.files[kCatalogueFile] = bytes;

    std::istringstream whole(bytes);
    LineReader reader(whole, kCatalogueBounds);
    std::vector<std::string> fileLines;
    while (auto line = reader.Next()) {
        fileLines.push_back(*line);
    }
    for (int level = 1; level <= 10; ++level) {
        const std::vector<std::string> block = ReadCatalogueBlock(files, level);
        if (block.size() != 8) {
            std::abort();
        }
        // Every entry is a line of the file, or empty when no line could be read.
        for (const std::string& entry : block) {
            const bool fromFile = std::find(fileLines.begin(), fileLines.end(), entry) != fileLines.end();
            if (!fromFile && !(entry.empty() && fileLines.empty())) {
                std::abort();
            }
        }
    }
    return 0;
}
