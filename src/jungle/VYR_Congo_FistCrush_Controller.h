// Turns Fist Crush requests into slams. Its object carries the slam's hit volume, a trigger
// collider authored disabled.
//
//   request (OnAbilityLaunched)  dropped while on cooldown or not USABLE (a slam under way);
//                                otherwise USED and the slam routine starts (physics step)
//   slam routine                 wait _delayBeforeDamage; enable the hit volume for one physics
//                                step; disable it; IsOnCooldown = true (the base counts the
//                                cooldown down per frame and makes the ability USABLE again)
//   a collider entering the volume  a registered unit whose kind is in DefaultTargetingPriority
//                                and that is alive takes every AbilityDamages entry at level 1,
//                                the monster as attacker; there is no side check
//
// The cooldown starts only when the slam has landed, so with a delay above 0 a request one
// Cooldown after the last one finds the ability still cooling down: the monster slams every
// 2 x Cooldown while its combat loop asks every Cooldown.
#pragma once

#include "abilities/VYR_Abs_NPCAblity_Controller.h"
#include "actors/monster/VYR_Congo_FistCrush_Actor.h"
#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "platform/physics/collider.h"
#include "platform/physics/trigger_listener.h"

namespace VYR::Controllers::Abilities {

class VYR_Congo_FistCrush_Controller
    : public VYR_Abs_NPCAblity_Controller<Actors::Abilities::VYR_Congo_FistCrush_Actor>,
      public platform::ITriggerListener {
  public:
    /// Seconds from an accepted request to the hit (>= 0).
    float _delayBeforeDamage = 1.0f;
    /// The monster that slams (the attacker of every hit).
    platform::Ref<Actor::RiverMonster::VYR_RiverMonster_Actor> _monsterActor;
    /// The hit volume; the first collider on this object when unset.
    platform::Ref<platform::Collider> _hitVolume;

    /// Nothing to prepare: the model is authored complete.
    void Initialize() override {}
    void TriggerAbility() override;

    bool IsSlamming() const { return _abilityCoroutineHandle.IsRunning(); }

    void OnTriggerEnter(platform::Collider& other) override;

  protected:
    void Awake() override;
    platform::Routine _AbilityCoroutine() override;

  private:
    void EnableHitVolume(bool enabled);
};

}  // namespace VYR::Controllers::Abilities
