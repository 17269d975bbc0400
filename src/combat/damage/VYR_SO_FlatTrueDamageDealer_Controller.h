// Flat true ability hit of base v: trunc(v), ignoring every defence.
#pragma once

#include "combat/damage/AbilityFormulas.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_FlatTrueDamageDealer_Controller final
    : public AbilityFormula<&AbilityRules::FlatTrue> {
  public:
    using AbilityFormula::AbilityFormula;
};

}  // namespace VYR::Controllers::Attack::Implementation
