// Ratio magical ability hit: r = trunc(v ÷ 100);
// trunc(MagicalPenetration + trunc(MagicalDamage × r − MagicalDefense)).
#pragma once

#include "combat/damage/AbilityFormulas.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_RatioMagicalDamageDealer_Controller final
    : public AbilityFormula<&AbilityRules::RatioMagical> {
  public:
    using AbilityFormula::AbilityFormula;
};

}  // namespace VYR::Controllers::Attack::Implementation
