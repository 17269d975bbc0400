// 32-bit additions of payouts and growth that clamp instead of overflowing.
#pragma once

#include <cstdint>
#include <limits>

namespace VYR::Controllers {

inline std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

}  // namespace VYR::Controllers
