// True auto-attack: the attacker's PhysicalDamage, ignoring every defence; never critical.
#pragma once

#include "combat/damage/AutoAttackFormulas.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_TrueDamageDealer_Controller final : public AutoAttackFormula<&AutoAttackRules::True> {
  public:
    using AutoAttackFormula::AutoAttackFormula;
};

}  // namespace VYR::Controllers::Attack::Implementation
