// Base of the hero auto-attacks: one launch request starts a swing at the hero's target, and
// after each swing the controller swings again on its own (the attack loop) at the model's
// cooldown until the target is lost, out of reach, or the player casts another ability.
//
// Swing (_AbilityMainCoroutine; launched: physics step, looped: per frame):
//   1. dead hero: closed as a swing without target (CancelAndResetAbility), so the model never
//      stays USED and running
//   2. OpenAbility; currentTarget = the hero's target
//   3. a dead currentTarget while looping: ReDecideTarget(_currentTargetPriority), take the new
//   4. target within chasing range: the chaser chases it
//   5. no target: looping → CancelAndResetAbility; else a fake swing (animation, cooldown, no hit)
//   6. out of attack range: not chasing → CancelAndResetAbility; else wait a tick and look again
//   7. IsControllable false; face the target; combo 1..._maxCombo cycling ("COMBOCOUNT");
//      "ENGAGE"; the delayed hit (_damageApplicationDelay later, Attack, even if the swing is
//      killed meanwhile); wait _animationDuration
//   8. "DISENGAGE"; a player's hero controllable again; CloseAbility (cooldown); the loop wait
// Loop wait (_ReRunAbility, per frame): isLooping = true; wait Cooldown; then the player's hero
// swings again unless the bar's CurrentAbility is running; an AI hero only while its model's
// IsLaunched reads true. A looped swing skips the cast checks (state, mana, other abilities).
#pragma once

#include <cstdint>

#include "abilities/VYR_Abs_Hero_ActiveAbility_Controller.h"
#include "actors/abilities/VYR_Abs_Hero_AutoAttack_Actor.h"
#include "core/interfaces/IHeroMovement.h"
#include "platform/animation/animator.h"

namespace VYR::Controllers::Abilities {

class VYR_Abs_HeroAutoAttack_Controller : public VYR_Abs_Hero_ActiveAbility_Controller<
                                              Actors::Abilities::VYR_Abs_Hero_AutoAttack_Actor> {
  public:
    // --- authored
    std::int32_t _maxCombo = 3;
    float _animationDuration = 0.5f;
    float _damageApplicationDelay = 0.25f;

    std::int32_t ComboCount() const { return _comboCount; }
    bool IsLooping() const { return isLooping; }
    Actor::ITargettable* CurrentTarget() const { return currentTarget.Get(); }
    const TargetPriorityList& CurrentTargetPriority() const { return _currentTargetPriority; }

    /// Deliver one hit on `target` (which may be dead or null by now).
    virtual void Attack(Actor::ITargettable* target) = 0;
    void ChangeTargetPriority(const TargetPriorityList& targetPriority);

    void Initialize() override;
    void TriggerAbility() override;
    void CancelAndResetAbility() override;
    /// An interrupted swing (an ability that may cancel others) gives the hero back as the
    /// swing's end would, then ends as a use.
    void CancelAbility() override;

    void HashState(platform::StateHasher& h) const override;

  protected:
    platform::Routine _AbilityMainCoroutine() override;
    platform::Routine _FakeAttackCoroutine();
    platform::Routine _ReRunAbility();
    platform::Routine _DamageApplication(platform::Ref<Actor::ITargettable> target);

    Actor::Hero::VYR_Hero_Actor* Hero() const;
    platform::Animator* HeroAnimator() const;
    Actor::Hero::IHeroMovement* HeroMovement() const;
    /// _comboCount = 1 after _maxCombo, else + 1.
    void AdvanceCombo();
    void ReDecideTarget(const TargetPriorityList& priority);
    /// "DISENGAGE" and a player's hero controllable again.
    void Disengage();
    /// The end of a swing: Disengage, CloseAbility.
    void EndSwing();

    std::int32_t _comboCount = 0;
    platform::Ref<Actor::ITargettable> currentTarget;
    bool isLooping = false;
    TargetPriorityList _currentTargetPriority;

  private:
    void TriggerAbilityLight();
};

}  // namespace VYR::Controllers::Abilities
