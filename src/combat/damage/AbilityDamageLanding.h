// Landing an ability's damage records (actors/abilities/AbilityDamage.h) on a target through
// their formula assets.
#pragma once

#include <cstdint>

#include "actors/abilities/AbilityDamage.h"
#include "core/interfaces/IFighter.h"

namespace VYR::Controllers::Attack::Implementation {

/// Lands one hit of `damage`'s value for `abilityLevel` (clamped into its table, see
/// AbilityDamage::DamageAtLevel) through its formula asset. An entry without a formula asset or
/// without values deals nothing and says so.
void LandAbilityDamage(const Actors::Abilities::AbilityDamage& damage, std::int32_t abilityLevel,
                       Actor::IFighter* attacker, Actor::ITargettable* target);

/// Lands every entry of `damages` in list order.
void LandAbilityDamages(const Actors::Abilities::AbilityDamageList& damages,
                        std::int32_t abilityLevel, Actor::IFighter* attacker,
                        Actor::ITargettable* target);

}  // namespace VYR::Controllers::Attack::Implementation
