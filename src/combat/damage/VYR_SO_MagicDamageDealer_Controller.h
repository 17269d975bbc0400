// Magical auto-attack: trunc(MagicalDamage − MagicalDefense) + trunc(MagicalPenetration); never
// critical.
#pragma once

#include "combat/damage/VYR_SOAbs_DamageDealer_Controller.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_MagicDamageDealer_Controller final : public VYR_SOAbs_DamageDealer_Controller {
  public:
    using VYR_SOAbs_DamageDealer_Controller::VYR_SOAbs_DamageDealer_Controller;
    std::int32_t CalculateDamage(const Actor::IAttacker& attacker,
                                 Actor::ITargettable& target) const override;
};

}  // namespace VYR::Controllers::Attack::Implementation
