// The shared effect assets every ability controller reaches through its AbilityEffects field:
// the master damage formulas, the stun data, the displacement and the wall check.
#pragma once

#include <memory>

#include "abilities/effects/VYR_AbilityEffect_CheckWallCollision.h"
#include "abilities/effects/VYR_AbilityEffect_Displacement.h"
#include "abilities/effects/VYR_AbilityEffect_Stun.h"
#include "combat/damage/VYR_SO_MasterDamageDealer_Controller.h"

namespace VYR::Controllers::Abilities {

class VYR_SO_AbilityEffects {
  public:
    std::shared_ptr<const Attack::Implementation::VYR_SO_MasterDamageDealer_Controller> Damage;
    std::shared_ptr<VYR_AbilityEffect_Stun> Stun = std::make_shared<VYR_AbilityEffect_Stun>();
    std::shared_ptr<const VYR_AbilityEffect_Displacement> Displace =
        std::make_shared<VYR_AbilityEffect_Displacement>();
    std::shared_ptr<VYR_AbilityEffect_CheckWallCollision> CheckWallCollision =
        std::make_shared<VYR_AbilityEffect_CheckWallCollision>();
};

}  // namespace VYR::Controllers::Abilities
