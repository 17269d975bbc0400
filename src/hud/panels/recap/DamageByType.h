// The death recap's sums: the damage of a list of hits, one total per damage type.
#pragma once

#include <array>
#include <cstdint>

#include "core/types/DamageInt.h"

namespace VYR::Hud {

/// Indexed by EDamageType: PHYSICAL, MAGICAL, TRUE; a type with no hit sums to 0.
using DamageSums = std::array<std::int64_t, 3>;

DamageSums SumDamageByType(const DamageIntList& hits);

}  // namespace VYR::Hud
