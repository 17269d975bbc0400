// Jelina's Wind of Fire passive: when her auto-attack names a target to burn, the explosion
// volume (scaled to AbilityRange) goes to the target's place for exactly one physics step and
// every enemy of a listed kind inside takes the damage entries once. Burns closer together than
// three steps share the one volume; the later one wins.
#pragma once

#include "abilities/VYR_AbilitySubCollider_Controller.h"
#include "abilities/VYR_Abs_Hero_PassiveAbility_Controller.h"
#include "actors/abilities/jelina/VYR_Jelina_WindOfFire_Actor.h"

namespace VYR::Controllers::Abilities::Jelina {

class VYR_Jelina_WindOfFIre_Controller final : public VYR_Abs_Hero_PassiveAbility_Controller<
                                                   Actors::Abilities::VYR_Jelina_WindOfFire_Actor> {
  public:
    // --- authored: the explosion volume (a trigger on a child object)
    void SetSubCollider(VYR_AbilitySubCollider_Controller* volume) { _subCollider = volume; }

    void CancelAbility() override {}
    /// The explosion volume reported `other`.
    void OnExplosionHit(platform::Collider& other);

  protected:
    void OnEnable() override;
    platform::Routine _AbilityMainCoroutine() override;

  private:
    platform::Ref<VYR_AbilitySubCollider_Controller> _subCollider;
    /// The object of the target to burn (its transform is where the explosion goes).
    platform::Ref<platform::GameObject> currentTarget;
};

}  // namespace VYR::Controllers::Abilities::Jelina
