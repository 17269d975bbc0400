// Auto-attack damage formulas: data assets that compute a hit from the attacker's own attack
// stats, record it on both sides and lower the target's hit points. Stateless apart from the
// authored DamageType; one asset serves any number of attackers.
#pragma once

#include <cstdint>

#include "core/interfaces/IFighter.h"
#include "core/types/Enums.h"

namespace VYR::Controllers::Attack::Implementation {

class VYR_SOAbs_DamageDealer_Controller {
  public:
    explicit VYR_SOAbs_DamageDealer_Controller(EDamageType damageType) : _damageType(damageType) {}
    virtual ~VYR_SOAbs_DamageDealer_Controller() = default;

    /// The type written into every DamageInt this asset produces (authored; the formula does not
    /// decide it).
    EDamageType DamageType() const { return _damageType; }

    /// Computes the hit with CalculateDamage and lands it (see DamageApplication::LandHit).
    /// Does not look at IsInvulnerable. A null attacker or target is ignored with a warning.
    void ApplyDamage(Actor::IFighter* attacker, Actor::ITargettable* target) const;

    /// The formula, in hit points; may be negative (a heal).
    virtual std::int32_t CalculateDamage(const Actor::IAttacker& attacker,
                                         Actor::ITargettable& target) const = 0;

  private:
    EDamageType _damageType;
};

}  // namespace VYR::Controllers::Attack::Implementation
