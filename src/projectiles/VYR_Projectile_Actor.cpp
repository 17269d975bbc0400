/*
 * Each setter stores its value before raising, so listeners reading the model back see the new
 * state.
 */
#include "projectiles/VYR_Projectile_Actor.h"

namespace VYR::Actor::Projectile {

void VYR_Projectile_Actor::SetTarget(ITargettable* target) {
    if (_target == target) return;
    _target = target;
    _onTargetChange.Raise(target);
}

void VYR_Projectile_Actor::SetHasHit(bool hasHit) {
    if (_hasHit == hasHit) return;
    _hasHit = hasHit;
    // Setting false raises nothing but lets the next true raise again.
    if (hasHit) _onHitTarget.Raise(Target());
}

void VYR_Projectile_Actor::Initiate(ITargettable* target, IFighter* attacker) {
    _attacker = attacker;
    SetTarget(target);
}

}  // namespace VYR::Actor::Projectile
