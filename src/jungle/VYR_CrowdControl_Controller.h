// The river monster's stun: each OnIsStun(true) (re)starts a 1-second timer (per frame) after
// which IsStun is set back to false, so a stun raised again within the second lasts until one
// second after the last raise. OnIsStun(false) is ignored here.
#pragma once

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "platform/routines/scheduler.h"

namespace VYR::Controllers::CrowdControl {

class VYR_CrowdControl_Controller
    : public VYR_Abs_Actor_Controller<Actor::RiverMonster::VYR_RiverMonster_Actor> {
  public:
    static constexpr float kStunSeconds = 1.0f;

    bool IsStunTimerRunning() const { return _stunCoroutine.IsRunning(); }

  protected:
    void OnEnable() override;

  private:
    platform::Routine _StunCoroutine(float duration);
    platform::RoutineHandle _stunCoroutine;
};

}  // namespace VYR::Controllers::CrowdControl
