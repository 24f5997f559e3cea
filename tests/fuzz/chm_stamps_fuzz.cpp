// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing a help file's compile times, on any bytes: it changes nothing but the eight bytes of the
// two times, to zero, or changes nothing at all.
#include "tools/chm_stamps.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string original(reinterpret_cast<const char*>(data), size);
    std::string bytes = original;
    const bool cleared = tumsvaldis::tools::ClearChmStamps(bytes);
    if (bytes.size() != original.size()) {
        std::abort();
    }
    std::size_t changed = 0;
    for (std::size_t at = 0; at < size; ++at) {
        if (bytes[at] != original[at]) {
            changed += bytes[at] == '\0' ? 1 : 1000;
        }
    }
    if ((!cleared && changed != 0) || changed > 8) {
        std::abort();
    }
    return 0;
}
