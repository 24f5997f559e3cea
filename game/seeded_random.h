// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/random_source.h"

#include <cstdint>
#include <random>

namespace tumsvaldis {

// A repeatable sequence of draws: the same seed gives the same numbers on every machine and in
// every build, so that a season can be replayed.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);

    double Draw() override;

private:
    std::mt19937_64 engine_;
};

} // namespace tumsvaldis
