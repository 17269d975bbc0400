// Jelina's Fire of Life: the toggle of her queen mode.
//
// Switch-on (the toggle base has checked and paid one ManaCost): one physics step later queen
// mode turns on and two routines start:
//   mana drain   at once and every second: Resource - ManaCost <= 0 ends queen mode without a
//                shield (IsRunning, IsQueenMode false, cooldown); otherwise ManaCost is paid
//   fire         one pulse about every second (the volume enabled for one physics step) for
//                _fireDuration seconds or until Jelina dies; it outlives the switch-off
// Fire hit: a living unit of her side (herself included) of a listed kind is healed by
// HealingPercentage x MaxHitPoint (truncated); one of another side takes the damage entries.
// A dead ally is not healed: a heal would bring it back to life outside its respawn.
// Switch-off (a launch while running or cooling, or an interruption): the drain stops, the
// shield shows for _shieldDuration, queen mode ends and the cooldown starts (a running one
// goes on).
// The hero is learnt in Initialize, and from the model's HeroActor whenever that was not run.
#pragma once

#include "abilities/VYR_AbilitySubCollider_Controller.h"
#include "abilities/VYR_Abs_Hero_ToggleAbility_Controller.h"
#include "actors/abilities/jelina/VYR_Jelina_FireOfLife_Actor.h"
#include "actors/hero/VYR_Hero_Jelina_Actor.h"

namespace VYR::Controllers::Abilities::Jelina {

class VYR_Jelina_FireOfLife_Controller final
    : public VYR_Abs_Hero_ToggleAbility_Controller<
          Actors::Abilities::Jelina::VYR_Jelina_FireOfLife_Actor> {
  public:
    // --- authored: the fire's hit volume (a trigger on a child object) and the shield
    void SetFireBurnCollider(VYR_AbilitySubCollider_Controller* volume) {
        _fireBurnCollider = volume;
    }
    void SetShield(platform::GameObject* shield) { _shield = shield; }

    void Initialize() override;
    void CancelAbility() override;
    /// The fire volume reported `other`.
    void OnFireHit(platform::Collider& other);

    bool IsFireBurning() const { return _fireBurnDamage.IsRunning(); }
    bool IsDraining() const { return _manaHandle.IsRunning(); }
    bool IsShieldUp() const { return _shieldHandle.IsRunning(); }

  protected:
    void OnEnable() override;
    platform::Routine _AbilityMainCoroutine() override;

  private:
    Actor::Hero::VYR_Hero_Jelina_Actor* JelinaActor();
    platform::Routine _ManaDrain();
    platform::Routine _FireBurn();
    platform::Routine _Shield();

    platform::Ref<Actor::Hero::VYR_Hero_Jelina_Actor> _jelinaActor;
    platform::RoutineHandle _manaHandle;
    platform::RoutineHandle _fireBurnDamage;
    platform::RoutineHandle _shieldHandle;
    platform::Ref<VYR_AbilitySubCollider_Controller> _fireBurnCollider;
    platform::Ref<platform::GameObject> _shield;
};

}  // namespace VYR::Controllers::Abilities::Jelina
