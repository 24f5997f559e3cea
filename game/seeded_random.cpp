// SPDX-License-Identifier: GPL-3.0-or-later
#include "seeded_random.h"

namespace tumsvaldis {

namespace {

// The engine's output is fixed by the language standard; the standard's own conversions to a
// floating-point number are not, so the top 53 bits are scaled here by hand, which never gives 1.
constexpr int kUnusedBits = 11;
constexpr double kScale = 0x1.0p-53;

} // namespace

SeededRandom::SeededRandom(std::uint64_t seed)
    : engine_(seed)
{ }

double SeededRandom::Draw() { return static_cast<double>(engine_() >> kUnusedBits) * kScale; }

} // namespace tumsvaldis
