#include "core/random.h"

#include <bit>

namespace tabulon {

namespace {

// SplitMix64's output function: a bijective mix of 64 bits.
constexpr std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;

}  // namespace

void RandomGenerator::reset(std::uint64_t seed) { state_ = mix(seed + kGolden); }

void RandomGenerator::reseed(double seed)
{
    // Not a plain xor: the same seed mixed in twice must not cancel out.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(seed);
    state_ = mix(state_ ^ mix(bits)) + kGolden;
}

float RandomGenerator::next()
{
    state_ += kGolden;
    const std::uint64_t top24 = mix(state_) >> 40;  // [0, 2^24)
    return float(top24) * (1.0f / 16777216.0f);
}

}  // namespace tabulon
