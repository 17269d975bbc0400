// The shape of every auto-attack formula asset: the dealer base whose CalculateDamage is one
// rule. Each concrete asset is that shape over its rule (defined in AutoAttackFormulas.cpp).
#pragma once

#include <cstdint>

#include "combat/damage/VYR_SOAbs_DamageDealer_Controller.h"

namespace VYR::Controllers::Attack::Implementation {

namespace AutoAttackRules {
std::int32_t Physical(const Actor::IAttacker& attacker, Actor::ITargettable& target);
std::int32_t Magic(const Actor::IAttacker& attacker, Actor::ITargettable& target);
std::int32_t True(const Actor::IAttacker& attacker, Actor::ITargettable& target);
}  // namespace AutoAttackRules

template <std::int32_t (*Rule)(const Actor::IAttacker&, Actor::ITargettable&)>
class AutoAttackFormula : public VYR_SOAbs_DamageDealer_Controller {
  public:
    using VYR_SOAbs_DamageDealer_Controller::VYR_SOAbs_DamageDealer_Controller;
    std::int32_t CalculateDamage(const Actor::IAttacker& attacker,
                                 Actor::ITargettable& target) const final {
        return Rule(attacker, target);
    }
};

}  // namespace VYR::Controllers::Attack::Implementation
