// The defence of Adae's stance (C2).
//
// Defence (physics step): open; using an ability, not controllable; the spear volume is
// detached, scaled to _subColliderDefaultScale and left at _shield; a leap of AbilityRange
// backwards at _dashSpeed; DashDuration later the spear strikes three times over _stanceDuration
// (at 0, 1/3 and 2/3 of it, each strike one frame with at least one physics step: the units
// inside are hit once each); after _stanceDuration the spear flies back to where she stands in
// _spearReturnDuration s, shrinking by _subColliderSizeDecreaseSpeed per step (never below 0);
// a player's hero is controllable again; close. The spear stays detached where it ended until
// the next cast; the strikes are not stopped by a cancel.
#pragma once

#include "abilities/adae/VYR_Adae_Ability_Controller.h"
#include "actors/abilities/adae/VYR_Adae_C2_Defense_Actor.h"
#include "platform/events/event.h"

namespace VYR::Controllers::Abilities {

class VYR_Adae_C2_Defense_Controller
    : public VYR_Adae_Ability_Controller<Actors::Abilities::VYR_Adae_C2_Defense_Actor> {
  public:
    platform::Ref<platform::GameObject> _shield;
    platform::Ref<VYR_AbilitySubCollider_Controller> _subCollider;
    float _subColliderDefaultScale = 1.0f;
    float _subColliderSizeDecreaseSpeed = 0.05f;

    /// Strikes made since the last cast began.
    int StrikeCount() const { return _strikes; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    platform::Routine _AbilityMainCoroutine() override;

  private:
    /// Listens to the spear (authored after the component was added, hence also at Start).
    void HookVolume();
    void OnSpearHit(platform::Collider& other);
    platform::Subscription _volumeHook;
    platform::Routine _SpearStrikes(float stanceDuration);
    int _strikes = 0;
};

}  // namespace VYR::Controllers::Abilities
