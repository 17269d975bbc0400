// The five ability formulas.
#include "combat/damage/DamageApplication.h"
#include "combat/damage/DamageMath.h"
#include "combat/damage/VYR_SO_FlatMagicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_FlatPhysicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_FlatTrueDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_RatioMagicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_RatioPhysicalDamageDealer_Controller.h"

namespace VYR::Controllers::Attack::Implementation {

namespace {
using DamageMath::Saturate;
using DamageMath::Trunc;

/// Whole multiples of the stat: trunc(v ÷ 100).
std::int32_t Ratio(float v) {
    return Trunc(v / static_cast<float>(VYR_SO_Abs_AbilityDamageDealer_Controller::Hundred));
}

/// stat × r as an integer product, saturated to 32 bits.
std::int32_t Scaled(std::int32_t stat, std::int32_t ratio) {
    return Saturate(static_cast<std::int64_t>(stat) * ratio);
}

/// trunc(MagicalPenetration + trunc(base − MagicalDefense)).
std::int32_t MagicalHit(const Actor::IAttacker& attacker, const Actor::ITargettable& target,
                        float base) {
    const std::int32_t inner = Trunc(base - target.MagicalDefense());
    return Trunc(attacker.MagicalPenetration() + static_cast<float>(inner));
}
}  // namespace

std::int32_t VYR_SO_FlatPhysicalDamageDealer_Controller::CalculateDamage(
    const Actor::IAttacker& attacker, Actor::ITargettable& target, float damage) const {
    return DamageApplication::PhysicalHit(attacker, target, damage);
}

std::int32_t VYR_SO_FlatMagicalDamageDealer_Controller::CalculateDamage(
    const Actor::IAttacker& attacker, Actor::ITargettable& target, float damage) const {
    return MagicalHit(attacker, target, damage);
}

std::int32_t VYR_SO_FlatTrueDamageDealer_Controller::CalculateDamage(
    const Actor::IAttacker& /*attacker*/, Actor::ITargettable& /*target*/, float damage) const {
    return Trunc(damage);
}

std::int32_t VYR_SO_RatioPhysicalDamageDealer_Controller::CalculateDamage(
    const Actor::IAttacker& attacker, Actor::ITargettable& target, float damage) const {
    const std::int32_t product = Scaled(attacker.PhysicalDamage(), Ratio(damage));
    return DamageApplication::PhysicalHit(attacker, target, static_cast<float>(product));
}

std::int32_t VYR_SO_RatioMagicalDamageDealer_Controller::CalculateDamage(
    const Actor::IAttacker& attacker, Actor::ITargettable& target, float damage) const {
    const std::int32_t product = Scaled(attacker.MagicalDamage(), Ratio(damage));
    return MagicalHit(attacker, target, static_cast<float>(product));
}

}  // namespace VYR::Controllers::Attack::Implementation
