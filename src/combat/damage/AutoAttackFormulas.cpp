// The three auto-attack formulas.
#include "combat/damage/AutoAttackFormulas.h"

#include "combat/damage/DamageApplication.h"
#include "combat/damage/DamageMath.h"

namespace VYR::Controllers::Attack::Implementation::AutoAttackRules {

std::int32_t Physical(const Actor::IAttacker& attacker, Actor::ITargettable& target) {
    // The attacker's whole physical stat is the base, passed to the same PhysicalHit that the
    // physical ability rules use.
    return DamageApplication::PhysicalHit(attacker, target,
                                          static_cast<float>(attacker.PhysicalDamage()));
}

std::int32_t Magic(const Actor::IAttacker& attacker, Actor::ITargettable& target) {
    const float raw = static_cast<float>(attacker.MagicalDamage()) - target.MagicalDefense();
    // Each part is truncated on its own, then added in 64 bits so the sum cannot wrap before it is
    // saturated. Damage 100, defense 30.5 and penetration 10.7 give 69 + 10 = 79.
    return DamageMath::Saturate(static_cast<std::int64_t>(DamageMath::Trunc(raw)) +
                                DamageMath::Trunc(attacker.MagicalPenetration()));
}

std::int32_t True(const Actor::IAttacker& attacker, Actor::ITargettable& /*target*/) {
    // The target's defenses are not consulted.
    return attacker.PhysicalDamage();
}

}  // namespace VYR::Controllers::Attack::Implementation::AutoAttackRules
