// The skill-shot projectile of abilities: flies Distance world units along Direction and hits
// every enemy of Token's team it crosses with Damages at Level.
//
// The launcher creates the object at the launch origin, fills Level, Attacker, Distance, Token,
// Damages, Direction (and TargetPriority), then sets IsReady: its change to true raises
// OnInitialize, on which the controller starts the flight.
//
//   DestroyOnHit   silent; authored: whether the first hit ends the flight
//   Target         change-only, raising OnTargetChange; no launcher sets it
//   IsReady        change-only; turning true raises OnInitialize()
//   HasHit         pulse: setting true raises OnHitTarget(Target) and reads false again
//   everything else: silent
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "actors/abilities/AbilityDamage.h"
#include "core/types/Enums.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "projectiles/IProjectile.h"

namespace VYR::Actor::Projectile {

class VYR_StraightLineProjectile_Actor : public platform::Component, public IProjectile {
  public:
    /// Copied from the launching ability; no flight rule reads it.
    const std::vector<VYR_ETargetDescription>& TargetPriority() const { return _targetPriority; }
    void SetTargetPriority(std::vector<VYR_ETargetDescription> priority) {
        _targetPriority = std::move(priority);
    }

    /// World units per second; authored by the object template.
    float Speed() const override { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    bool DestroyOnHit() const { return _destroyOnHit; }
    void SetDestroyOnHit(bool destroyOnHit) { _destroyOnHit = destroyOnHit; }

    platform::Transform& Transform() const override { return transform(); }

    IFighter* Attacker() const override { return _attacker.Get(); }
    void SetAttacker(IFighter* attacker) { _attacker = attacker; }

    platform::Event<ITargettable*>& OnTargetChange() override { return _onTargetChange; }
    ITargettable* Target() const override { return _target.Get(); }
    void SetTarget(ITargettable* target) override;

    /// ().
    platform::Event<>& OnInitialize() { return _onInitialize; }

    /// Seconds of flight; computed at launch (Distance / Speed).
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    /// World units to fly.
    float Distance() const { return _distance; }
    void SetDistance(float distance) { _distance = distance; }
    /// The hits applied to each enemy touched.
    const Actors::Abilities::AbilityDamageList& Damages() const { return _damages; }
    void SetDamages(Actors::Abilities::AbilityDamageList damages) { _damages = std::move(damages); }
    /// Ability level the damages are applied at.
    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t level) { _level = level; }

    bool IsReady() const { return _isReady; }
    void SetIsReady(bool isReady);

    /// Flight direction in world space (need not be normalized; its ground part is used).
    glm::vec3 Direction() const { return _direction; }
    void SetDirection(glm::vec3 direction) { _direction = direction; }

    /// The launcher's side: units of its team are never hit (null once it is destroyed).
    IToken* Token() const { return _token.Get(); }
    void SetToken(IToken* token) { _token = token; }

    bool HasHit() const override { return _hasHit; }
    void SetHasHit(bool hasHit) override;
    platform::Event<ITargettable*>& OnHitTarget() override { return _onHitTarget; }

  private:
    std::vector<VYR_ETargetDescription> _targetPriority;
    float _speed = 0.0f;
    bool _destroyOnHit = false;
    platform::Ref<IFighter> _attacker;
    platform::Ref<ITargettable> _target;
    float _duration = 0.0f;
    float _distance = 0.0f;
    Actors::Abilities::AbilityDamageList _damages;
    std::int32_t _level = 0;
    bool _isReady = false;
    glm::vec3 _direction{0.0f, 0.0f, 1.0f};
    platform::Ref<IToken> _token;
    bool _hasHit = false;
    platform::Event<ITargettable*> _onTargetChange;
    platform::Event<> _onInitialize;
    platform::Event<ITargettable*> _onHitTarget;
};

}  // namespace VYR::Actor::Projectile
