// A slash that needs no target: each swing (physics step) waits 0.05 s, takes its direction and
// turns the hero along it, and after the hit delay sends a straight-line projectile along the
// hero's forward, as far as the hero's AutoAttackRange, hitting the model's target kinds with its
// damages. No loop follows.
//
// The direction: an aimed launch (a drag, an AI hero's or bot's aim) keeps the hero's
// AbilityLaunchDirection; a tap (no aim: IsAbilityLaunchAimed false) turns to the target
// decider's target when it is within AutoAttackRange, else keeps the facing.
#pragma once

#include "abilities/autoattack/VYR_Abs_HeroAutoAttack_Controller.h"
#include "projectiles/HeroProjectileLaunch.h"

namespace VYR::Controllers::Abilities {

class VYR_Hero_RangeSlashAttack_Controller final : public VYR_Abs_HeroAutoAttack_Controller {
  public:
    static constexpr float kAimDelay = 0.05f;

    Attack::Projectile::HeroProjectileLaunch launch;

    void Attack(Actor::ITargettable* target) override;

  protected:
    platform::Routine _AbilityMainCoroutine() override;

  private:
    glm::vec2 SlashDirection(const Actor::Hero::VYR_Hero_Actor& hero) const;
    platform::Routine _DelayedSlash();
};

}  // namespace VYR::Controllers::Abilities
