// Flat physical ability hit of base v: PhysicalArmorPenetration + trunc(v − PhysicalDefense), plus
// the critical bonus on a critical hit.
#pragma once

#include "combat/damage/VYR_SO_Abs_AbilityDamageDealer_Controller.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_FlatPhysicalDamageDealer_Controller final
    : public VYR_SO_Abs_AbilityDamageDealer_Controller {
  public:
    using VYR_SO_Abs_AbilityDamageDealer_Controller::VYR_SO_Abs_AbilityDamageDealer_Controller;
    std::int32_t CalculateDamage(const Actor::IAttacker& attacker, Actor::ITargettable& target,
                                 float damage) const override;
};

}  // namespace VYR::Controllers::Attack::Implementation
