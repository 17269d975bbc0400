// Number rules shared by every damage formula: truncation, saturation and the critical hit.
#pragma once

#include <cstdint>

#include "core/utilities/Saturating.h"

namespace platform {
class Random;
}

namespace VYR::Controllers::Attack::Implementation::DamageMath {

/// Drops the fraction (towards zero). Values beyond the 32-bit range saturate; NaN reads 0, so a
/// broken stat never becomes undefined behaviour.
std::int32_t Trunc(float value);

/// Clamps a wide intermediate result into 32 bits.
using VYR::Saturate;

/// A uniformly random integer 0..99 inclusive, a new one per hit.
int Draw(platform::Random& random);

/// A hit is critical when the draw (0..99) is at most the chance, so even a chance of 0 is
/// critical once in a hundred.
bool IsCritical(int draw, std::int32_t criticalChancePercent);

/// physicalDamage × (chance ÷ 100) in integer division: 0 below 100 %, the damage once at 100 %.
std::int64_t CriticalBonus(std::int32_t physicalDamage, std::int32_t criticalChancePercent);

}  // namespace VYR::Controllers::Attack::Implementation::DamageMath
