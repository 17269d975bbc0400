// Ratio physical ability hit, v a percentage of the attacker's PhysicalDamage taken in whole
// multiples: r = trunc(v ÷ 100) (100..199 → once, below 100 → 0);
// PhysicalArmorPenetration + trunc(PhysicalDamage × r − PhysicalDefense), plus the critical bonus.
#pragma once

#include "combat/damage/VYR_SO_Abs_AbilityDamageDealer_Controller.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_RatioPhysicalDamageDealer_Controller final
    : public VYR_SO_Abs_AbilityDamageDealer_Controller {
  public:
    using VYR_SO_Abs_AbilityDamageDealer_Controller::VYR_SO_Abs_AbilityDamageDealer_Controller;
    std::int32_t CalculateDamage(const Actor::IAttacker& attacker, Actor::ITargettable& target,
                                 float damage) const override;
};

}  // namespace VYR::Controllers::Attack::Implementation
