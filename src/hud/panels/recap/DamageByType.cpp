/*
 * Adds the damage of a list of hits into one total per type, passing over null entries.
 */
#include "hud/panels/recap/DamageByType.h"

namespace VYR::Hud {

DamageSums SumDamageByType(const DamageIntList& hits) {
    DamageSums sums{};
    for (const DamageIntPtr& hit : hits) {
        if (!hit) continue;
        const auto type = static_cast<std::size_t>(hit->DamageType());
        // A type outside the array is left out; a negative one becomes huge in the cast and fails
        // this test too.
        if (type < sums.size()) sums[type] += hit->Damage();
    }
    return sums;
}

}  // namespace VYR::Hud
