// The shape of every ability formula asset: the ability dealer base whose CalculateDamage is one
// rule of the attacker, the target and the ability's base value. Each concrete asset is that shape
// over its rule (defined in AbilityFormulas.cpp).
#pragma once

#include <cstdint>

#include "combat/damage/VYR_SO_Abs_AbilityDamageDealer_Controller.h"

namespace VYR::Controllers::Attack::Implementation {

namespace AbilityRules {
std::int32_t FlatPhysical(const Actor::IAttacker& attacker, Actor::ITargettable& target,
                          float damage);
std::int32_t FlatMagical(const Actor::IAttacker& attacker, Actor::ITargettable& target,
                         float damage);
std::int32_t FlatTrue(const Actor::IAttacker& attacker, Actor::ITargettable& target, float damage);
std::int32_t RatioPhysical(const Actor::IAttacker& attacker, Actor::ITargettable& target,
                           float damage);
std::int32_t RatioMagical(const Actor::IAttacker& attacker, Actor::ITargettable& target,
                          float damage);
}  // namespace AbilityRules

template <std::int32_t (*Rule)(const Actor::IAttacker&, Actor::ITargettable&, float)>
class AbilityFormula : public VYR_SO_Abs_AbilityDamageDealer_Controller {
  public:
    using VYR_SO_Abs_AbilityDamageDealer_Controller::VYR_SO_Abs_AbilityDamageDealer_Controller;
    std::int32_t CalculateDamage(const Actor::IAttacker& attacker, Actor::ITargettable& target,
                                 float damage) const final {
        return Rule(attacker, target, damage);
    }
};

}  // namespace VYR::Controllers::Attack::Implementation
