// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <string>

namespace tumsvaldis::testing {

// How many seasons a soak plays: its whole length, or the number in TUMSVALDIS_SOAK_SEASONS for
// the short version that the quick test loop runs.
inline int SeasonsToPlay(int wholeLength)
{
    const char* asked = std::getenv("TUMSVALDIS_SOAK_SEASONS");
    if (asked == nullptr) {
        return wholeLength;
    }
    const int seasons = std::atoi(asked);
    return seasons > 0 ? seasons : wholeLength;
}

} // namespace tumsvaldis::testing
