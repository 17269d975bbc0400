// The steps that land a computed hit, shared by both families of damage formula.
#pragma once

#include <cstdint>

#include "core/interfaces/IFighter.h"
#include "core/types/Enums.h"

namespace platform {
class Random;
}

namespace VYR::Controllers::Attack::Implementation::DamageApplication {

/// Lands a hit of `damage` hit points, in this order:
///   1. target.LastDamageReceived = a new DamageInt(damage, type);
///   2. target.LastAttacker = attacker (a hero target raises OnGetHit here);
///   3. attacker.LastEnemyHit = target (raises OnEnemyHit: combat state and attack tracking);
///   4. target.HitPoint = max(0, HitPoint − damage) (may raise the target's death).
/// A negative damage heals (the hit-point setter caps at the maximum) and is recorded as such,
/// except that a dead target gains no hit points: a hit never revives a unit.
void LandHit(Actor::IFighter& attacker, Actor::ITargettable& target, std::int32_t damage,
             EDamageType type);

/// The world's seeded random source, reached through the target's scene object.
platform::Random& RandomOf(Actor::ITargettable& target);

/// The physical formula of both families: PhysicalArmorPenetration + trunc(base − PhysicalDefense),
/// plus the critical bonus on a critical hit (logged "CritHit"). Draws once per call.
std::int32_t PhysicalHit(const Actor::IAttacker& attacker, Actor::ITargettable& target, float base);

}  // namespace VYR::Controllers::Attack::Implementation::DamageApplication
