// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tumsvaldis::viewer {

// The first bytes of a file, and whether there were more.
struct FileStart {
    std::string bytes;
    bool cut = false;
};

// Reads a regular file up to `largest` bytes. Nothing for anything else: a folder, a FIFO, a device
// such as /dev/zero, a file that cannot be opened; opening never waits for a FIFO's writer.
std::optional<FileStart> ReadFileStart(const std::string& path, std::size_t largest);

} // namespace tumsvaldis::viewer
