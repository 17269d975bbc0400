// The three auto-attack formulas.
#include "combat/damage/DamageApplication.h"
#include "combat/damage/DamageMath.h"
#include "combat/damage/VYR_SO_MagicDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_PhysicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_TrueDamageDealer_Controller.h"

namespace VYR::Controllers::Attack::Implementation {

std::int32_t VYR_SO_PhysicalDamageDealer_Controller::CalculateDamage(
    const Actor::IAttacker& attacker, Actor::ITargettable& target) const {
    return DamageApplication::PhysicalHit(attacker, target,
                                          static_cast<float>(attacker.PhysicalDamage()));
}

std::int32_t VYR_SO_MagicDamageDealer_Controller::CalculateDamage(
    const Actor::IAttacker& attacker, Actor::ITargettable& target) const {
    const float raw = static_cast<float>(attacker.MagicalDamage()) - target.MagicalDefense();
    return DamageMath::Saturate(static_cast<std::int64_t>(DamageMath::Trunc(raw)) +
                                DamageMath::Trunc(attacker.MagicalPenetration()));
}

std::int32_t VYR_SO_TrueDamageDealer_Controller::CalculateDamage(
    const Actor::IAttacker& attacker, Actor::ITargettable& /*target*/) const {
    return attacker.PhysicalDamage();
}

}  // namespace VYR::Controllers::Attack::Implementation
