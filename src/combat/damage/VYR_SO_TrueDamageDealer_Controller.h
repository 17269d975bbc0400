// True auto-attack: the attacker's PhysicalDamage, ignoring every defence; never critical.
#pragma once

#include "combat/damage/VYR_SOAbs_DamageDealer_Controller.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_TrueDamageDealer_Controller final : public VYR_SOAbs_DamageDealer_Controller {
  public:
    using VYR_SOAbs_DamageDealer_Controller::VYR_SOAbs_DamageDealer_Controller;
    std::int32_t CalculateDamage(const Actor::IAttacker& attacker,
                                 Actor::ITargettable& target) const override;
};

}  // namespace VYR::Controllers::Attack::Implementation
