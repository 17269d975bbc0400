#include "core/rules/DamageableRules.h"

#include <algorithm>

#include "core/props/Props.h"
#include "core/utilities/Saturating.h"

namespace VYR::Actor::DamageableRules {

void SetHitPoint(std::int32_t& hitPoint, std::int32_t requested, IDamageable& self) {
    const std::int32_t old = hitPoint;
    hitPoint = std::min(requested, self.MaxHitPoint());
    // Extreme requests (a huge heal on a unit at a negative value) must not overflow.
    self.OnHealthChanged().Raise(Saturate(static_cast<std::int64_t>(requested) - old));
    self.OnIsFullHealth().Raise(hitPoint == self.MaxHitPoint());
    self.SetIsAlive(hitPoint > 0);
}

void SetIsAlive(bool& isAlive, bool value, IFighter& self) {
    if (!Props::ChangeOnly(isAlive, value, self.OnIsAlive())) return;
    if (value || isAlive) return;
    self.OnIsDead().Raise(self.LastAttacker(), &self);
}

}  // namespace VYR::Actor::DamageableRules
