// The application's pseudo-random generator: single-precision fractions in [0, 1) with 24 bits
// of resolution, into whose running state a re-seed is mixed. Re-seeding does not restart the
// sequence: two re-seeds with the same number (two tries within one tick of the clock) still
// give different values afterwards. No Qt.
#pragma once

#include <cstdint>

namespace tabulon {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t state = 0x853C49E6748FEA9BULL) : state_(state) { }

    // A fixed state derived from a whole number, for repeatable runs.
    void reset(std::uint64_t seed);
    // Mixes a number into the running state.
    void reseed(double seed);
    // The next fraction, a multiple of 2^-24 in [0, 1).
    float next();

private:
    std::uint64_t state_;
};

}  // namespace tabulon
