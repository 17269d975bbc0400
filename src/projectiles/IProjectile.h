// What both projectile models offer to their controllers and views.
#pragma once

#include "core/interfaces/IFighter.h"
#include "platform/events/event.h"
#include "platform/scene/transform.h"

namespace VYR::Actor::Projectile {

class IProjectile {
  public:
    virtual ~IProjectile() = default;

    /// The projectile's own transform.
    virtual platform::Transform& Transform() const = 0;
    /// Who fired it (null once that unit is destroyed).
    virtual IFighter* Attacker() const = 0;
    /// (new target). Change-only by identity.
    virtual platform::Event<ITargettable*>& OnTargetChange() = 0;
    virtual ITargettable* Target() const = 0;
    virtual void SetTarget(ITargettable* target) = 0;
    /// World units per second (a rate per second for the minion kind).
    virtual float Speed() const = 0;
    virtual bool HasHit() const = 0;
    virtual void SetHasHit(bool hasHit) = 0;
    /// (the target hit).
    virtual platform::Event<ITargettable*>& OnHitTarget() = 0;
};

}  // namespace VYR::Actor::Projectile
