// Physical auto-attack: PhysicalArmorPenetration + trunc(PhysicalDamage − PhysicalDefense), plus
// the critical bonus on a critical hit. The penetration is added to the result, not taken off the
// defence.
#pragma once

#include "combat/damage/AutoAttackFormulas.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_PhysicalDamageDealer_Controller final
    : public AutoAttackFormula<&AutoAttackRules::Physical> {
  public:
    using AutoAttackFormula::AutoAttackFormula;
};

}  // namespace VYR::Controllers::Attack::Implementation
