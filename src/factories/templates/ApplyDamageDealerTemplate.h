// Copies a unit kind's attack numbers into a new unit, the same way for every factory.
#pragma once

#include "core/interfaces/IAttacker.h"
#include "factories/templates/SDamageDealerTemplate.h"

namespace VYR::Factory {

/// PhysicalDamage, MagicalDamage, AutoAttackInterval, AutoAttackRange (the integer as a float),
/// CriticalDamageChance, PhysicalArmorPenetration, MagicalPenetration (from
/// MagicalArmorPenetration). The growth values are not applied here.
void ApplyDamageDealerTemplate(Actor::IAttacker& unit, const SDamageDealerTemplate& d);

}  // namespace VYR::Factory
