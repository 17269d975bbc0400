// Flat magical ability hit of base v: trunc(MagicalPenetration + trunc(v − MagicalDefense)).
#pragma once

#include "combat/damage/AbilityFormulas.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_FlatMagicalDamageDealer_Controller final
    : public AbilityFormula<&AbilityRules::FlatMagical> {
  public:
    using AbilityFormula::AbilityFormula;
};

}  // namespace VYR::Controllers::Attack::Implementation
