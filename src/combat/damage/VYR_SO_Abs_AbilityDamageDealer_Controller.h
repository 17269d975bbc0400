// Ability damage formulas: data assets that combine a base damage given by the ability (its
// value for the ability's current level) with the attacker's stats. Stateless apart from the
// authored DamageType.
#pragma once

#include <cstdint>

#include "core/interfaces/IFighter.h"
#include "core/types/Enums.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SO_Abs_AbilityDamageDealer_Controller {
  public:
    /// Divisor of ratio values (a ratio of 150 means 150 %).
    static constexpr std::int32_t Hundred = 100;

    explicit VYR_SO_Abs_AbilityDamageDealer_Controller(EDamageType damageType)
        : _damageType(damageType) {}
    virtual ~VYR_SO_Abs_AbilityDamageDealer_Controller() = default;

    /// The type written into every DamageInt this asset produces (authored).
    EDamageType DamageType() const { return _damageType; }

    /// Lands a hit of CalculateDamage(attacker, target, damageToDeal), or of 0 on an invulnerable
    /// target (which still records the hit, the attacker and the enemy hit). A null attacker or
    /// target is ignored with a warning.
    void ApplyDamage(Actor::IFighter* attacker, Actor::ITargettable* target,
                     std::int32_t damageToDeal) const;

    /// The formula, in hit points; `damage` is the ability's base damage (or ratio, in percent).
    virtual std::int32_t CalculateDamage(const Actor::IAttacker& attacker,
                                         Actor::ITargettable& target, float damage) const = 0;

  private:
    EDamageType _damageType;
};

}  // namespace VYR::Controllers::Attack::Implementation
