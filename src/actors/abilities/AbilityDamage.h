// One damage component of an ability: a formula asset and its base value per level. An ability
// may carry several (a physical and a magical part); a hit applies every entry in list order.
//
// The models only hold these records; landing a hit is the damage formulas' business
// (LandAbilityDamages, combat/damage/AbilityDamageLanding.h).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace VYR::Controllers::Attack::Implementation {
class VYR_SO_Abs_AbilityDamageDealer_Controller;
}

namespace VYR::Actors::Abilities {

struct AbilityDamage {
    using DamageDealer =
        Controllers::Attack::Implementation::VYR_SO_Abs_AbilityDamageDealer_Controller;

    /// The damage formula asset (flat or ratio; physical, magical or true).
    std::shared_ptr<const DamageDealer> DamageType;
    /// Damage value per level; index 0 is level 1.
    std::vector<std::int32_t> DamagePerLevel;

    /// The table value used at `abilityLevel`; 0 for an empty table.
    ///
    /// A level outside the table is clamped into it: an ability authored at level 0 (launched
    /// by an AI hero or a passive that is never levelled) deals its first-level damage, and a
    /// level past the table's end deals the last entry.
    std::int32_t DamageAtLevel(std::int32_t abilityLevel) const;
};

using AbilityDamageList = std::vector<AbilityDamage>;

}  // namespace VYR::Actors::Abilities
