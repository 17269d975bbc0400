// The homing projectile of auto-attacks (heroes' ranged attacks, ranged minions, towers).
//
//   Speed      authored; world units per second (hero, tower kinds) or a rate per second (minion)
//   Attacker   silent; set by Initiate
//   Target     change-only by identity, raising OnTargetChange(new target): the flight starts
//   HasHit     change-only; turning true raises OnHitTarget(Target)
//
// Initiate(target, attacker) sets Attacker first, so OnTargetChange listeners already know who
// fired. The model has no behaviour: a controller on the same object flies it.
#pragma once

#include "core/interfaces/IFighter.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "projectiles/IHomingProjectile.h"
#include "projectiles/IProjectile.h"

namespace VYR::Actor::Projectile {

class VYR_Projectile_Actor : public platform::Component,
                             public IProjectile,
                             public IHomingProjectile {
  public:
    float Speed() const override { return _speed; }
    /// Authored by the object template.
    void SetSpeed(float speed) { _speed = speed; }

    platform::Transform& Transform() const override { return transform(); }

    IFighter* Attacker() const override { return _attacker.Get(); }

    platform::Event<ITargettable*>& OnTargetChange() override { return _onTargetChange; }
    ITargettable* Target() const override { return _target.Get(); }
    void SetTarget(ITargettable* target) override;

    bool HasHit() const override { return _hasHit; }
    void SetHasHit(bool hasHit) override;
    platform::Event<ITargettable*>& OnHitTarget() override { return _onHitTarget; }

    void Initiate(ITargettable* target, IFighter* attacker) override;

  private:
    float _speed = 0.0f;
    platform::Ref<IFighter> _attacker;
    platform::Ref<ITargettable> _target;
    bool _hasHit = false;
    platform::Event<ITargettable*> _onTargetChange;
    platform::Event<ITargettable*> _onHitTarget;
};

}  // namespace VYR::Actor::Projectile
