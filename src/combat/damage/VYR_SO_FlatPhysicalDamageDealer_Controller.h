// Flat physical ability hit of base v: PhysicalArmorPenetration + trunc(v − PhysicalDefense), plus
// the critical bonus on a critical hit.
#pragma once

#include "combat/damage/AbilityFormulas.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_FlatPhysicalDamageDealer_Controller final
    : public AbilityFormula<&AbilityRules::FlatPhysical> {
  public:
    using AbilityFormula::AbilityFormula;
};

}  // namespace VYR::Controllers::Attack::Implementation
