/*
 * Turns a seed into a repeatable number sequence: Seed fills four words of state, NextU64 advances
 * them, and the other draws build on NextU64.
 */
#include "platform/device/random.h"

namespace platform {

namespace {
// Advances x through the reference, so Seed gets a different word from each call.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
    // k must be 1 to 63: shifting by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
}

std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the difference of two ints can overflow an int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw exactly uniform.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    // With a span of 10 the limit ends in 610 and UINT64_MAX in 615, so the top six values are
    // redrawn.
    std::uint64_t x;
    do x = NextU64();
    while (x >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(x % span));
}

float Random::Value() {
    // 24 random bits over [0, 2^24] inclusive of both ends.
    const std::uint64_t x = NextU64() >> 39;  // 25 bits
    const std::uint32_t v = static_cast<std::uint32_t>(x % ((1u << 24) + 1));
    return static_cast<float>(v) / static_cast<float>(1u << 24);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace platform
