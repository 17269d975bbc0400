// Keeps a fighter's combat flag: in combat from any landed hit or loss of hit points until 10
// seconds pass without either (to within one frame), out of combat at once on death, on revival
// and when disabled.
//
// Listeners (while enabled): OnEnemyHit → EnterCombat; OnHealthChanged(delta < 0) → EnterCombat;
// OnIsDead → ExitCombat; OnIsAlive(true) → ExitCombat. The countdown is one per-frame routine at
// a time, tagged RoutineTag and grouped under the controller's identity number.
//
// A death leaves combat on OnIsDead, not on OnIsAlive(false): the unit raises OnIsDead only
// after every OnIsAlive(false) listener has run, the death channel (death recap) among them, so
// what they read of the fight does not depend on the order components subscribed in.
#pragma once

#include <string_view>

#include "core/constants/VYR_GameplayConstants.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IAttacker.h"
#include "core/interfaces/ICombatState.h"
#include "core/interfaces/IDamageable.h"
#include "core/interfaces/IKillable.h"
#include "platform/routines/routine.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Target {

template <class T>
class VYR_Abs_TargetCombatState_Controller : public VYR_Abs_Actor_Controller<T> {
  public:
    static constexpr std::string_view RoutineTag = "VYR_TargetCombatState_Controller_Tag";

    /// Seconds left before leaving combat (0 when out of combat).
    float OutOfCombatTimer() const { return outOfCombatTimer; }
    bool IsCountdownRunning() const { return _countdown.IsRunning(); }

    /// IsInCombat = true (a hero raises on every set), timer = 10 s, countdown started unless it
    /// already runs.
    void EnterCombat() {
        T* actor = this->Actor();
        if (!actor) return;
        static_cast<Actor::ICombatState&>(*actor).SetIsInCombat(true);
        outOfCombatTimer = VYR_GameplayConstants::secondsToGetOutOfCombat;
        if (!_countdown.IsRunning())
            _countdown = this->StartRoutine(platform::Segment::Frame, _OutOfCombatCountdown(),
                                            RoutineTag, this->Id());
    }

    /// Timer = 0, countdown stopped, IsInCombat = false.
    void ExitCombat() {
        outOfCombatTimer = 0.0f;
        _countdown.Stop();
        if (T* actor = this->Actor())
            static_cast<Actor::ICombatState&>(*actor).SetIsInCombat(false);
    }

  protected:
    void OnEnable() override {
        T* actor = this->Actor();
        if (!actor) return;
        this->Listen(static_cast<Actor::IAttacker&>(*actor).OnEnemyHit(),
                     [this](Actor::ITargettable*) { EnterCombat(); });
        auto& damageable = static_cast<Actor::IDamageable&>(*actor);
        this->Listen(damageable.OnHealthChanged(), [this](std::int32_t delta) {
            if (delta < 0) EnterCombat();
        });
        this->Listen(static_cast<Actor::IKillable&>(*actor).OnIsDead(),
                     [this](Actor::IAttacker*, Actor::IFighter*) { ExitCombat(); });
        this->Listen(damageable.OnIsAlive(), [this](bool isAlive) {
            if (isAlive) ExitCombat();
        });
    }

    void OnDisable() override { ExitCombat(); }

  private:
    platform::Routine _OutOfCombatCountdown() {
        do {
            if (outOfCombatTimer > 0.0f) {
                co_await platform::NextTick{};
                for (;;) {
                    outOfCombatTimer -= this->world().Time().deltaTime;
                    if (outOfCombatTimer <= 0.0f) break;
                    co_await platform::NextTick{};
                }
            }
            outOfCombatTimer = 0.0f;
            if (T* actor = this->Actor())
                static_cast<Actor::ICombatState&>(*actor).SetIsInCombat(false);
            // A listener of that notice may have entered combat again while this routine still
            // counted as running, so no new countdown was started: count that one down too.
        } while (outOfCombatTimer > 0.0f);
    }

    float outOfCombatTimer = 0.0f;
    platform::RoutineHandle _countdown;
};

}  // namespace VYR::Controllers::Target
