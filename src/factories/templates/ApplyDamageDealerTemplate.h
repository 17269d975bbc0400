// Copies a unit kind's attack numbers into a new unit (heroes, minions): PhysicalDamage,
// MagicalDamage, AutoAttackInterval, AutoAttackRange (the integer range as float),
// CriticalDamageChance, PhysicalArmorPenetration, MagicalPenetration. Growth is not applied.
#pragma once

#include "factories/templates/SDamageDealerTemplate.h"

namespace VYR::Factory {

template <class Unit>
void ApplyDamageDealerNumbers(Unit& unit, const SDamageDealerTemplate& d) {
    unit.SetPhysicalDamage(d.PhysicalDamage);
    unit.SetMagicalDamage(d.MagicalDamage);
    unit.SetAutoAttackInterval(d.AutoAttackInterval);
    unit.SetAutoAttackRange(static_cast<float>(d.AutoAttackRange));
    unit.SetCriticalDamageChance(d.CriticalDamageChance);
    unit.SetPhysicalArmorPenetration(d.PhysicalArmorPenetration);
    unit.SetMagicalPenetration(d.MagicalArmorPenetration);
}

}  // namespace VYR::Factory
