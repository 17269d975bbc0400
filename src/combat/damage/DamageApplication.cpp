#include "combat/damage/DamageApplication.h"

#include <algorithm>

#include "combat/damage/DamageMath.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Attack::Implementation::DamageApplication {

void LandHit(Actor::IFighter& attacker, Actor::ITargettable& target, std::int32_t damage,
             EDamageType type) {
    target.SetLastDamageReceived(MakeDamageInt(damage, type));
    target.SetLastAttacker(&attacker);
    attacker.SetLastEnemyHit(&target);
    const std::int64_t hitPoint = target.HitPoint();
    std::int64_t remaining = std::max<std::int64_t>(0, hitPoint - damage);
    // A healing hit (negative damage) landing on a dead unit must not revive it: only its own
    // respawn does.
    if (!target.IsAlive()) remaining = std::min(remaining, hitPoint);
    target.SetHitPoint(DamageMath::Saturate(remaining));
}

platform::Random& RandomOf(Actor::ITargettable& target) {
    return target.Transform().gameObject().world().Rng();
}

std::int32_t PhysicalHit(const Actor::IAttacker& attacker, Actor::ITargettable& target,
                         float base) {
    // The draw is made on every physical hit, critical or not, so the random sequence does not
    // depend on the numbers involved.
    const int draw = DamageMath::Draw(RandomOf(target));
    std::int64_t damage = static_cast<std::int64_t>(attacker.PhysicalArmorPenetration()) +
                          DamageMath::Trunc(base - target.PhysicalDefense());
    if (DamageMath::IsCritical(draw, attacker.CriticalDamageChance())) {
        platform::Log::Info("CritHit");
        damage +=
            DamageMath::CriticalBonus(attacker.PhysicalDamage(), attacker.CriticalDamageChance());
    }
    return DamageMath::Saturate(damage);
}

}  // namespace VYR::Controllers::Attack::Implementation::DamageApplication
