// The world's seeded random source (xoshiro256**): the same seed gives the same numbers on
// every machine. Never use rand() or time-seeded generators in game code.
#pragma once

#include <cstdint>

namespace platform {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint64_t NextU64();
    /// Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1].
    float Value();

    /// The generator's whole state, for comparing runs: two sources that will draw the same
    /// numbers have the same state.
    const std::uint64_t (&State() const)[4] { return s_; }

  private:
    std::uint64_t s_[4];
};

}  // namespace platform
