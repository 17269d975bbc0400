// The hit-point and life rules every IDamageable runs (hero, minion, tower, nexus, river
// monster). Actors call these from their setters over their own fields:
//
//   void SetHitPoint(std::int32_t v) override {
//       DamageableRules::SetHitPoint(_hitPoint, v, *this);
//   }
//   void SetIsAlive(bool v) override { DamageableRules::SetIsAlive(_isAlive, v, *this); }
//
// Re-entry: a listener may set HitPoint or IsAlive again while these raise. Each step reads the
// stored values afresh, so the last events raised always describe the stored state, and a unit
// revived by an OnIsAlive(false) listener does not report a death.
#pragma once

#include <cstdint>

#include "core/interfaces/IFighter.h"

namespace VYR::Actor::DamageableRules {

/// HitPoint setter, on every call: remember the old value; store min(requested, MaxHitPoint)
/// (no lower clamp: the damage step clamps at 0); raise OnHealthChanged(requested − old,
/// saturated to 32 bits); raise OnIsFullHealth(HitPoint == MaxHitPoint); then
/// self.SetIsAlive(HitPoint > 0).
void SetHitPoint(std::int32_t& hitPoint, std::int32_t requested, IDamageable& self);

/// IsAlive setter: change-only; when the stored value becomes false, after OnIsAlive(false) and
/// only if it is still false, raises OnIsDead(LastAttacker as killer, self as victim).
void SetIsAlive(bool& isAlive, bool value, IFighter& self);

/// IsFullHealth: HitPoint == MaxHitPoint.
inline bool IsFullHealth(const IDamageable& self) {
    return self.HitPoint() == self.MaxHitPoint();
}

}  // namespace VYR::Actor::DamageableRules
