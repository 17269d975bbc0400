#include "core/rules/DamageableRules.h"

#include <algorithm>
#include <limits>

#include "core/props/Props.h"

namespace VYR::Actor::DamageableRules {

namespace {
// Extreme requests (a huge heal on a unit at a negative value) must not overflow.
std::int32_t SaturatedDifference(std::int32_t a, std::int32_t b) {
    const std::int64_t d = static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b);
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(d, lo, hi));
}
}  // namespace

void SetHitPoint(std::int32_t& hitPoint, std::int32_t requested, IDamageable& self) {
    const std::int32_t old = hitPoint;
    hitPoint = std::min(requested, self.MaxHitPoint());
    self.OnHealthChanged().Raise(SaturatedDifference(requested, old));
    self.OnIsFullHealth().Raise(hitPoint == self.MaxHitPoint());
    self.SetIsAlive(hitPoint > 0);
}

void SetIsAlive(bool& isAlive, bool value, IFighter& self) {
    if (!Props::ChangeOnly(isAlive, value, self.OnIsAlive())) return;
    if (value || isAlive) return;
    self.OnIsDead().Raise(self.LastAttacker(), &self);
}

}  // namespace VYR::Actor::DamageableRules
