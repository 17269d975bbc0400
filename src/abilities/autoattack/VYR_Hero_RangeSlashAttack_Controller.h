// A slash that needs no target: each swing (physics step) waits 0.05 s, takes the hero's
// AbilityLaunchDirection and turns the hero along it, and after the hit delay sends a
// straight-line projectile along the hero's forward, as far as the hero's AutoAttackRange,
// hitting the model's target kinds with its damages. No loop follows.
#pragma once

#include "abilities/autoattack/HeroProjectileLaunch.h"
#include "abilities/autoattack/VYR_Abs_HeroAutoAttack_Controller.h"

namespace VYR::Controllers::Abilities {

class VYR_Hero_RangeSlashAttack_Controller final : public VYR_Abs_HeroAutoAttack_Controller {
  public:
    static constexpr float kAimDelay = 0.05f;

    HeroProjectileLaunch launch;

    void Attack(Actor::ITargettable* target) override;

  protected:
    platform::Routine _AbilityMainCoroutine() override;

  private:
    platform::Routine _DelayedSlash();
};

}  // namespace VYR::Controllers::Abilities
