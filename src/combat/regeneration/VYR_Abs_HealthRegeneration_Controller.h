// Out-of-combat hit-point regeneration: HitPointRegeneration hit points every
// HitPointRegenerationInterval seconds (read per tick), the first tick at once on leaving combat,
// until the unit is full (the routine then ends until the next out-of-combat notice).
//   OnCombatStateChanged(true), or a notice while the routine runs → stop it;
//   OnCombatStateChanged(false) with no routine running → start it (per-frame);
//   OnIsAlive(false) → stop it.
// Two out-of-combat notices in a row therefore start and then stop it.
#pragma once

#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/ICombatState.h"
#include "core/interfaces/IDamageable.h"
#include "core/utilities/Saturating.h"
#include "platform/routines/routine.h"

namespace VYR::Controllers::Regeneration {

template <class T>
class VYR_Abs_HealthRegeneration_Controller : public VYR_Abs_Actor_Controller<T> {
  public:
    bool IsRegenerating() const { return _regeneration.IsRunning(); }

    void HandleCombatState(bool isInCombat) {
        if (isInCombat || _regeneration.IsRunning()) {
            _regeneration.Stop();
            return;
        }
        _regeneration = this->StartRoutine(platform::Segment::Frame, _RegenerationCoroutine());
    }

  protected:
    void OnEnable() override {
        T* actor = this->Actor();
        if (!actor) return;
        this->Listen(static_cast<Actor::ICombatState&>(*actor).OnCombatStateChanged(),
                     [this](bool inCombat) { HandleCombatState(inCombat); });
        this->Listen(static_cast<Actor::IDamageable&>(*actor).OnIsAlive(), [this](bool isAlive) {
            if (!isAlive) _regeneration.Stop();
        });
    }

  private:
    platform::Routine _RegenerationCoroutine() {
        for (;;) {
            T* actor = this->Actor();
            if (!actor) co_return;
            auto& unit = static_cast<Actor::IDamageable&>(*actor);
            if (unit.IsFullHealth() || !unit.IsAlive()) co_return;
            unit.SetHitPoint(SaturatingAdd(unit.HitPoint(), unit.HitPointRegeneration()));
            co_await platform::WaitSeconds{unit.HitPointRegenerationInterval()};
        }
    }

    platform::RoutineHandle _regeneration;
};

}  // namespace VYR::Controllers::Regeneration
