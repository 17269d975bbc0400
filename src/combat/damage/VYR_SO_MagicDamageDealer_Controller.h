// Magical auto-attack: trunc(MagicalDamage − MagicalDefense) + trunc(MagicalPenetration); never
// critical.
#pragma once

#include "combat/damage/AutoAttackFormulas.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_MagicDamageDealer_Controller final
    : public AutoAttackFormula<&AutoAttackRules::Magic> {
  public:
    using AutoAttackFormula::AutoAttackFormula;
};

}  // namespace VYR::Controllers::Attack::Implementation
