/*
 * The setters store before they raise, so a listener reading the model sees the new value.
 */
#include "projectiles/VYR_StraightLineProjectile_Actor.h"

#include "core/props/Props.h"

namespace VYR::Actor::Projectile {

void VYR_StraightLineProjectile_Actor::SetTarget(ITargettable* target) {
    if (_target == target) return;
    _target = target;
    _onTargetChange.Raise(target);
}

void VYR_StraightLineProjectile_Actor::SetIsReady(bool isReady) {
    if (_isReady == isReady) return;
    _isReady = isReady;
    if (isReady) _onInitialize.Raise();
}

void VYR_StraightLineProjectile_Actor::SetHasHit(bool hasHit) {
    // The flag drops back after the pulse, so each further enemy hit raises the event again.
    Props::Pulse(_hasHit, hasHit, _onHitTarget, Target());
}

}  // namespace VYR::Actor::Projectile
