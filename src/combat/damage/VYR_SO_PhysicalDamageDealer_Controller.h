// Physical auto-attack: PhysicalArmorPenetration + trunc(PhysicalDamage − PhysicalDefense), plus
// the critical bonus on a critical hit. The penetration is added to the result, not taken off the
// defence.
#pragma once

#include "combat/damage/VYR_SOAbs_DamageDealer_Controller.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_PhysicalDamageDealer_Controller final : public VYR_SOAbs_DamageDealer_Controller {
  public:
    using VYR_SOAbs_DamageDealer_Controller::VYR_SOAbs_DamageDealer_Controller;
    std::int32_t CalculateDamage(const Actor::IAttacker& attacker,
                                 Actor::ITargettable& target) const override;
};

}  // namespace VYR::Controllers::Attack::Implementation
