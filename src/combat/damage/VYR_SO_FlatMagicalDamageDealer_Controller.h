// Flat magical ability hit of base v: trunc(MagicalPenetration + trunc(v − MagicalDefense)).
#pragma once

#include "combat/damage/VYR_SO_Abs_AbilityDamageDealer_Controller.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_FlatMagicalDamageDealer_Controller final
    : public VYR_SO_Abs_AbilityDamageDealer_Controller {
  public:
    using VYR_SO_Abs_AbilityDamageDealer_Controller::VYR_SO_Abs_AbilityDamageDealer_Controller;
    std::int32_t CalculateDamage(const Actor::IAttacker& attacker, Actor::ITargettable& target,
                                 float damage) const override;
};

}  // namespace VYR::Controllers::Attack::Implementation
