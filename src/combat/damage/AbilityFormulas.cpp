// The five ability formulas.
#include "combat/damage/AbilityFormulas.h"

#include "combat/damage/DamageApplication.h"
#include "combat/damage/DamageMath.h"

namespace VYR::Controllers::Attack::Implementation::AbilityRules {

namespace {
using DamageMath::Saturate;
using DamageMath::Trunc;

/// Whole multiples of the stat: trunc(v ÷ 100).
std::int32_t Ratio(float v) {
    // The fraction is dropped before any multiplication: 250 gives 2, and 99 gives 0.
    return Trunc(v / static_cast<float>(VYR_SO_Abs_AbilityDamageDealer_Controller::Hundred));
}

/// stat × r as an integer product, saturated to 32 bits.
std::int32_t Scaled(std::int32_t stat, std::int32_t ratio) {
    // Widening to 64 bits before multiplying keeps the product exact until it is saturated:
    // 2,000,000,000 × 2 becomes 2,147,483,647 instead of overflowing.
    return Saturate(static_cast<std::int64_t>(stat) * ratio);
}

/// trunc(MagicalPenetration + trunc(base − MagicalDefense)).
std::int32_t MagicalHit(const Actor::IAttacker& attacker, const Actor::ITargettable& target,
                        float base) {
    // The two truncations are separate and their order affects the result. Base 100, defense 30.5
    // and penetration 10.7 give 69, then 79; truncating once at the end would give 80.
    const std::int32_t inner = Trunc(base - target.MagicalDefense());
    return Trunc(attacker.MagicalPenetration() + static_cast<float>(inner));
}
}  // namespace

std::int32_t FlatPhysical(const Actor::IAttacker& attacker, Actor::ITargettable& target,
                          float damage) {
    return DamageApplication::PhysicalHit(attacker, target, damage);
}

std::int32_t FlatMagical(const Actor::IAttacker& attacker, Actor::ITargettable& target,
                         float damage) {
    return MagicalHit(attacker, target, damage);
}

std::int32_t FlatTrue(const Actor::IAttacker& /*attacker*/, Actor::ITargettable& /*target*/,
                      float damage) {
    // Neither fighter's stats matter: only the fraction of the ability's value is lost.
    return Trunc(damage);
}

std::int32_t RatioPhysical(const Actor::IAttacker& attacker, Actor::ITargettable& target,
                           float damage) {
    // The ability's value acts as a percentage in whole hundreds. With physical damage 40, a value
    // of 250 gives a base of 80, not 100, and PhysicalHit then works from that base.
    const std::int32_t product = Scaled(attacker.PhysicalDamage(), Ratio(damage));
    return DamageApplication::PhysicalHit(attacker, target, static_cast<float>(product));
}

std::int32_t RatioMagical(const Actor::IAttacker& attacker, Actor::ITargettable& target,
                          float damage) {
    // The same stepping applied to the magical stat, so a value below 100 makes the base 0 before
    // defense and penetration are applied.
    const std::int32_t product = Scaled(attacker.MagicalDamage(), Ratio(damage));
    return MagicalHit(attacker, target, static_cast<float>(product));
}

}  // namespace VYR::Controllers::Attack::Implementation::AbilityRules
