#include "clock_random.h"

#include <chrono>

namespace tumsvaldis {

namespace {

constexpr int kMantissaBits = 53;

std::uint32_t Low(std::uint64_t value) { return static_cast<std::uint32_t>(value); }

std::uint32_t High(std::uint64_t value) { return static_cast<std::uint32_t>(value >> 32U); }

} // namespace

double ClockRandom::Draw()
{
    const auto now
        = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    ++draws_;
    std::seed_seq seed {Low(now), High(now), Low(draws_), High(draws_), Low(previous_), High(previous_)};
    generator_.seed(seed);
    previous_ = generator_();
    // The top 53 bits make a double in [0, 1) exactly; generate_canonical may round up to 1.
    return static_cast<double>(previous_ >> (64 - kMantissaBits)) * 0x1.0p-53;
}

} // namespace tumsvaldis
