// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumsvaldis {

// Where the game's random numbers come from.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A fresh number, uniform in [0, 1): never 1.
    virtual double Draw() = 0;
};

} // namespace tumsvaldis
