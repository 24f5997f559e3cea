// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <string>
#include <unistd.h>

namespace tumsvaldis::testing {

// The resident memory of this process in KiB, from /proc/self/statm; 0 where there is none.
inline long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long totalPages = 0;
    long residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) {
        return 0;
    }
    constexpr long kKiB = 1024;
    return residentPages * (::sysconf(_SC_PAGESIZE) / kKiB);
}

} // namespace tumsvaldis::testing
