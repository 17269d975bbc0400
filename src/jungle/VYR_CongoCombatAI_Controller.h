// The river monster's fight: while it is in combat and alive it asks for a Fist Crush every
// Cooldown seconds, after waiting for its chains to break the first time.
//
//   enabled               IsTargettable = true; follows OnCombatStateChanged
//   in combat and alive   the loop starts unless it runs; otherwise a running loop stops
//   loop (per frame)      chains not broken: wait BreakingChainsDuration (once); then forever:
//                         IsLaunched = true, wait the ability's Cooldown
//
// Disabling only stops the listening; a running loop goes on until combat ends. A slam already
// requested still lands after the loop stops (its routine is the ability controller's).
#pragma once

#include "actors/monster/VYR_Congo_FistCrush_Actor.h"
#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace VYR::Controllers::Attack::RiverMonster {

class VYR_CongoCombatAI_Controller : public platform::Component {
  public:
    /// The monster; the sibling model when unset.
    platform::Ref<Actor::RiverMonster::VYR_RiverMonster_Actor> _actor;
    /// Its Fist Crush; the first one on the monster or its children when unset.
    platform::Ref<Actors::Abilities::VYR_Congo_FistCrush_Actor> _abilityActor;

    /// Whether the combat loop runs.
    bool IsInCombatAndAttacking() const { return combatCoroutine.IsRunning(); }

    void CheckCombatState(bool state);
    void EnterCombat();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    platform::Routine CombatCoroutine();

    platform::RoutineHandle combatCoroutine;
};

}  // namespace VYR::Controllers::Attack::RiverMonster
