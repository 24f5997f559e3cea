// SPDX-License-Identifier: GPL-3.0-or-later
// The profile read, from whatever "user.dat" holds.
#include "encodings/utf8.h"
#include "game/profile_file.h"
#include "tests/support/memory_store.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tumsvaldis;
    testing::MemoryStore files;
    files.files["user.dat"] = std::string(reinterpret_cast<const char*>(data), size);

    // There is no input that may be refused here: bytes of any kind must come back as a list of
    // lines, possibly a short one.
    const auto lines = ReadProfileLines(files);
    if (lines.size() > kProfileBounds.lines) {
        std::abort();
    }
    for (const std::string& line : lines) {
        // The limit holds for decoded characters, so a line of UTF-8 may take more bytes than
        // lineBytes.
        if (DecodeUtf8(line).size() > kProfileBounds.lineBytes
            || line.find_first_of("\r\n") != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
