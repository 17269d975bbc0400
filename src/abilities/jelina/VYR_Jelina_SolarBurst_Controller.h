// Jelina's Solar Burst (queen mode): a channelled beam, a toggle that ends itself.
//
// Switch-on: the use opens; she stands still (IsMovable false) but turns slowly
// (_solarBurstRotationSpeed); the player's hero takes its launch direction 0.05 s later, an AI
// one at once. After SolarBurstActivationDelay the beam shows for SolarBurstDuration and its
// volume ticks every 0.25 s, each tick hitting the enemies of listed kinds inside once. After
// delay + duration the toggle switches itself off.
// Switch-off (the end, a second press, a press while cooling, an interruption): the beam and its
// routines stop, movement and the normal turning speed come back (for AI heroes too: an AI
// hero left unable to move would stand still for the rest of the match), the cooldown starts.
// The ticks also stop once _castDuration seconds of ticking have passed, so the beam's length
// in data cannot outlast the authored cast.
#pragma once

#include "abilities/VYR_AbilitySubCollider_Controller.h"
#include "abilities/VYR_Abs_Hero_ToggleAbility_Controller.h"
#include "actors/abilities/jelina/VYR_Jelina_SolarBurst_Actor.h"

namespace VYR::Controllers::Abilities::Jelina {

class VYR_Jelina_SolarBurst_Controller final
    : public VYR_Abs_Hero_ToggleAbility_Controller<
          Actors::Abilities::Jelina::VYR_Jelina_SolarBurst_Actor> {
  public:
    // --- authored: the beam's object and its hit volume (a trigger on it or below it)
    void SetSolarBurst(platform::GameObject* beam) { _solarBurst = beam; }
    void SetSolarBurstSubCollider(VYR_AbilitySubCollider_Controller* volume) {
        _solarBurstSubCollider = volume;
    }
    float _solarBurstRotationSpeed = 0.01f;

    void CancelAbility() override;
    /// The beam's volume reported `other`.
    void OnBeamHit(platform::Collider& other);

    bool IsBeamShown() const;

  protected:
    void OnEnable() override;
    platform::Routine _AbilityMainCoroutine() override;

  private:
    platform::Routine _Activation();
    platform::Routine _DamageTics();
    void ShowBeam(bool shown);

    platform::Ref<platform::GameObject> _solarBurst;
    platform::Ref<VYR_AbilitySubCollider_Controller> _solarBurstSubCollider;
    platform::RoutineHandle _solarBurstActivationHandle;
    platform::RoutineHandle _solarBurstDamageTicHandle;
};

}  // namespace VYR::Controllers::Abilities::Jelina
