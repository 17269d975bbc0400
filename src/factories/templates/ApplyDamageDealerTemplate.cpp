/*
 * Passes a damage template's base values to an attacker through its setters, without range checks
 * of its own; ParseDamageDealerTemplate applies the limits when the data is read.
 */
#include "factories/templates/ApplyDamageDealerTemplate.h"

namespace VYR::Factory {

void ApplyDamageDealerTemplate(Actor::IAttacker& unit, const SDamageDealerTemplate& d) {
    unit.SetPhysicalDamage(d.PhysicalDamage);
    unit.SetMagicalDamage(d.MagicalDamage);
    unit.SetAutoAttackInterval(d.AutoAttackInterval);
    unit.SetAutoAttackRange(static_cast<float>(d.AutoAttackRange));
    unit.SetCriticalDamageChance(d.CriticalDamageChance);
    unit.SetPhysicalArmorPenetration(d.PhysicalArmorPenetration);
    unit.SetMagicalPenetration(d.MagicalArmorPenetration);
}

}  // namespace VYR::Factory
