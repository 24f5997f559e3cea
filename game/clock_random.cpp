// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_random.h"

#include <chrono>

namespace tumsvaldis {

namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;
constexpr int kMantissaBits = 53;

// The finaliser of SplitMix64: every input bit reaches every output bit.
std::uint64_t Mix(std::uint64_t value)
{
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31U);
}

} // namespace

double ClockRandom::Draw()
{
    const auto now
        = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    ++draws_;
    previous_ = Mix(Mix(now) ^ (draws_ * kGoldenGamma) ^ previous_);
    // The top 53 bits give a double in [0, 1) exactly.
    return static_cast<double>(previous_ >> (64 - kMantissaBits)) * 0x1.0p-53;
}

} // namespace tumsvaldis
