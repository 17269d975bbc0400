// The ranged minion's AI: fires a homing projectile that carries its own damage formula.
//
// Its Attacking() is the base's: it starts the ranged KeepAttacking().
// Ranged shot (KeepAttacking): HasAttacked, face the target, start the cooldown, create the
// projectile at the controller's object with no rotation and Initiate(target, minion), then wait
// _animationDuration. So a ranged minion fires every max(_animationDuration, AutoAttackInterval)
// seconds. A missing projectile template, or one without a homing projectile model, is reported
// once per run; the minion still goes through its shots.
#pragma once

#include <atomic>
#include <string>

#include "actors/minion/VYR_Minion_Actor.h"
#include "lanes/minion/VYR_Abs_MinionAI_Controller.h"
#include "platform/log/log.h"
#include "platform/scene/object_template.h"
#include "projectiles/LaunchHomingProjectile.h"

namespace VYR::Controllers::Minion {

class VYR_RangedMinionAI_Controller
    : public VYR_Abs_MinionAI_Controller<Actor::Minion::VYR_Minion_Actor> {
  public:
    /// The projectile's object template (a VYR_Projectile_Actor).
    platform::ObjectTemplate _projectile;

  protected:
    platform::Routine KeepAttacking() override {
        Actor::Minion::VYR_Minion_Actor* minion = Actor();
        if (!minion) co_return;
        minion->SetHasAttacked(true);
        FaceTarget(*minion);
        _canAttackHandle = StartRoutine(platform::Segment::Frame, _WaitForNextAttack());
        if (Actor::ITargettable* target = minion->TargetInRange()) {
            if (std::string problem = Attack::Projectile::LaunchHomingProjectile(
                    world(), _projectile, transform().Position(), *target, *minion);
                !problem.empty() && !reported.exchange(true)) {
                platform::Log::Error("ranged minion \"" + gameObject().Name() + "\" " + problem);
            }
        }
        co_await platform::WaitSeconds{_animationDuration};
    }

  private:
    // One report per run: every caster shares its template, so one line says it all. Atomic:
    // matches may run on several threads.
    static inline std::atomic<bool> reported{false};
};

}  // namespace VYR::Controllers::Minion
