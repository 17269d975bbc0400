// Ratio physical ability hit, v a percentage of the attacker's PhysicalDamage taken in whole
// multiples: r = trunc(v ÷ 100) (100..199 → once, below 100 → 0);
// PhysicalArmorPenetration + trunc(PhysicalDamage × r − PhysicalDefense), plus the critical bonus.
#pragma once

#include "combat/damage/AbilityFormulas.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_RatioPhysicalDamageDealer_Controller final
    : public AbilityFormula<&AbilityRules::RatioPhysical> {
  public:
    using AbilityFormula::AbilityFormula;
};

}  // namespace VYR::Controllers::Attack::Implementation
