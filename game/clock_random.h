// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/random_source.h"

#include <cstdint>

namespace tumsvaldis {

// Re-seeds from the clock before every draw. The seed mixes the high-resolution clock with a draw
// counter and the previous output, so that two draws within one tick of the clock are still
// independent of each other.
class ClockRandom final : public RandomSource {
public:
    double Draw() override;

private:
    std::uint64_t draws_ = 0;
    std::uint64_t previous_ = 0;
};

} // namespace tumsvaldis
