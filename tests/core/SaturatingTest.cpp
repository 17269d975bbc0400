/*
 * Checks the saturating helpers on sums inside the 32-bit range, at its edges and beyond them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/utilities/Saturating.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(Saturating, ClampsAtThe32BitLimitsAndIsExactInside) {
    struct Case {
        std::int32_t a;
        std::int64_t b;
        std::int32_t sum;
    };
    // kMax - 3 * kMax is -4294967294, below kMin, so it clamps; 0 + kMin lands exactly on the
    // limit and is kept.
    for (const Case& c : {Case{2, 3, 5}, Case{-7, 4, -3}, Case{kMax, 1, kMax}, Case{kMin, -1, kMin},
                          Case{kMax, -std::int64_t{kMax} * 3, kMin}, Case{0, kMin, kMin}}) {
        SCOPED_TRACE(std::to_string(c.a) + " + " + std::to_string(c.b));
        EXPECT_EQ(VYR::SaturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(VYR::Saturate(std::int64_t{c.a} + c.b), c.sum);
    }
}

}  // namespace
