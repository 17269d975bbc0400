// 32-bit arithmetic of hit points, damage, gold and growth that clamps at the 32-bit limits
// instead of overflowing: extreme authored or computed values never become undefined behaviour.
#pragma once

#include <cstdint>
#include <limits>

namespace VYR {

/// A wide intermediate result clamped into the 32-bit range.
constexpr std::int32_t Saturate(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < lo ? lo : value > hi ? hi : value);
}

/// a + b, clamped into the 32-bit range.
constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
    return Saturate(static_cast<std::int64_t>(a) + b);
}

}  // namespace VYR
