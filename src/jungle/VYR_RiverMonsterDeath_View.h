// The monster's death presentation: on OnIsAlive(false) the animator's "DEAD" trigger, then the
// body sinks: after _deathAnimationDuration seconds it moves down 0.05 units a frame while the
// time spent sinking is below _goUndergroundDuration, and is then deactivated and destroyed.
#pragma once

#include "core/interfaces/IDamageable.h"
#include "jungle/VYR_RiverMonster_View.h"
#include "platform/animation/animator.h"
#include "platform/routines/routine.h"

namespace VYR::Views::RiverMonster {

class VYR_RiverMonsterDeath_View : public VYR_RiverMonster_View<Actor::IDamageable> {
  public:
    static constexpr float kSinkStepPerFrame = 0.05f;  // world units

    platform::Ref<platform::Animator> _animator;
    /// Seconds of sinking after the death animation.
    float _goUndergroundDuration = 3.0f;
    /// Seconds the body lies before it starts sinking.
    float _deathAnimationDuration = 4.0f;

    bool IsSinking() const { return _sinking.IsRunning(); }

  protected:
    void Subscribe(Actor::IDamageable& model) override;

  private:
    platform::Routine _SinkCoroutine();

    platform::RoutineHandle _sinking;
};

}  // namespace VYR::Views::RiverMonster
