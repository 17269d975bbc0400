// One damage component of an ability: a formula asset and its base value per level. An ability
// may carry several (a physical and a magical part); a hit applies every entry in list order.
//
// The models only hold these records; landing a hit is the damage formulas' business, so
// ApplyDamage is defined with them (combat/damage/AbilityDamage.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/interfaces/IFighter.h"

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

    /// Lands one hit of this entry's value for `abilityLevel` through DamageType.
    ///
    /// A level outside the table is clamped into it: an ability authored at level 0 (launched
    /// by an AI hero or a passive that is never levelled) deals its first-level damage, and a
    /// level past the table's end deals the last entry. An entry without a formula asset or
    /// without values deals nothing and says so.
    void ApplyDamage(std::int32_t abilityLevel, Actor::IFighter* attacker,
                     Actor::ITargettable* target) const;

    /// The table value used at `abilityLevel` (clamped as above); 0 for an empty table.
    std::int32_t DamageAtLevel(std::int32_t abilityLevel) const;
};

using AbilityDamageList = std::vector<AbilityDamage>;

/// Applies every entry of `damages` in list order.
void ApplyAbilityDamages(const AbilityDamageList& damages, std::int32_t abilityLevel,
                         Actor::IFighter* attacker, Actor::ITargettable* target);

}  // namespace VYR::Actors::Abilities
