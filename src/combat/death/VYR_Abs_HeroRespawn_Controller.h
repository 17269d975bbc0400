// Brings a dead hero back: each OnIsAlive(false) starts the death timer (per-frame, untagged),
// which waits respawnTime (10 s) and then runs Resurrect:
//   1. IsControllable = false;  2. MoveToRespawnPosition();  3. HitPoint = MaxHitPoint (alive
//   again: OnIsAlive(true) runs the death, combat-state and view reactions);
//   4. Resource = MaxResource;  5. IsControllable = true (AI and player heroes alike).
// Level, experience, gold, abilities and score are kept. One timer at a time: a death while a
// timer still runs (the hero revived early and died again) restarts it, so the hero comes back
// 10 s after its last death, once.
#pragma once

#include "core/constants/VYR_GameplayConstants.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IAbilityRessourceUser.h"
#include "core/interfaces/IDamageable.h"
#include "core/interfaces/IPlayerControllable.h"
#include "platform/routines/routine.h"

namespace VYR::Controllers::Death {

template <class T>
class VYR_Abs_HeroRespawn_Controller : public VYR_Abs_Actor_Controller<T> {
  public:
    bool IsDeathTimerRunning() const { return _deathTimer.IsRunning(); }

    void Resurrect() {
        T* actor = this->Actor();
        if (!actor) return;
        auto& control = static_cast<IPlayerControllable&>(*actor);
        control.SetIsControllable(false);
        MoveToRespawnPosition();
        auto& damageable = static_cast<Actor::IDamageable&>(*actor);
        damageable.SetHitPoint(damageable.MaxHitPoint());
        auto& mana = static_cast<IAbilityRessourceUser&>(*actor);
        mana.SetResource(mana.MaxResource());
        control.SetIsControllable(true);
    }

  protected:
    /// Places the hero at its team's respawn point.
    virtual void MoveToRespawnPosition() = 0;

    void OnEnable() override {
        if (T* actor = this->Actor())
            this->Listen(
                static_cast<Actor::IDamageable&>(*actor).OnIsAlive(), [this](bool isAlive) {
                    if (isAlive) return;
                    _deathTimer.Stop();
                    _deathTimer = this->StartRoutine(platform::Segment::Frame, _DeathTimer());
                });
    }

  private:
    platform::Routine _DeathTimer() {
        co_await platform::WaitSeconds{static_cast<float>(VYR_GameplayConstants::respawnTime)};
        Resurrect();
    }

    platform::RoutineHandle _deathTimer;
};

}  // namespace VYR::Controllers::Death
