/*
 * Supplies the conversion, random draw and critical-hit arithmetic used by the damage formulas.
 */
#include "combat/damage/DamageMath.h"

#include <cmath>
#include <limits>

#include "platform/device/random.h"

namespace VYR::Controllers::Attack::Implementation::DamageMath {

std::int32_t Trunc(float value) {
    // NaN fails both range comparisons below, so without this test it would reach the cast, which
    // is undefined for it.
    if (std::isnan(value)) return 0;
    // Limits are doubles because a float cannot hold 2147483647 exactly.
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    const double v = std::trunc(static_cast<double>(value));
    if (v <= lo) return std::numeric_limits<std::int32_t>::min();
    if (v >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

int Draw(platform::Random& random) {
    return random.Range(0, 100);
}

bool IsCritical(int draw, std::int32_t criticalChancePercent) {
    return draw <= criticalChancePercent;
}

std::int64_t CriticalBonus(std::int32_t physicalDamage, std::int32_t criticalChancePercent) {
    // Dividing first keeps whole multiples: 80 damage at 250 gives 80 × 2 = 160.
    return static_cast<std::int64_t>(physicalDamage) * (criticalChancePercent / 100);
}

}  // namespace VYR::Controllers::Attack::Implementation::DamageMath
