// What a ranged auto-attack needs of the homing projectile it launches: the initialization call.
//
// The homing projectile model (VYR_Projectile_Actor, in this folder) implements this; a
// projectile template without it is reported by the ranged strike instead of launching.
#pragma once

#include "core/interfaces/IFighter.h"

namespace VYR::Actor::Projectile {

class IHomingProjectile {
  public:
    virtual ~IHomingProjectile() = default;
    /// Sets the projectile's Attacker, then its Target; setting the target starts the flight,
    /// and the projectile applies the damage when it hits.
    virtual void Initiate(ITargettable* target, IFighter* attacker) = 0;
};

}  // namespace VYR::Actor::Projectile
