// Adae's stance (C2) and the two sub-abilities it opens.
//
// Stance (physics step): open (shows the attack and defence buttons); using an ability, not
// controllable; 0.05 s; she turns to the launch direction; _stanceDuration s; a player's hero is
// controllable again; close (hides the buttons, cooldown). A sub-ability interrupts it through
// the cancel flags (its CanCancelOtherAbility, the stance's IsCancelable).
//
// Attack (physics step): open; not controllable; a dash of AbilityRange at _dashSpeed along her
// facing; DashDuration later one straight-line projectile per direction marker, in list order,
// from _projectileOrigin towards the marker, travelling _projectileTravelDistance; _stanceDuration
// s; "DISENGAGE"; a player's hero is controllable again; close.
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

#include <memory>
#include <vector>

#include "abilities/adae/VYR_Adae_Ability_Controller.h"
#include "actors/abilities/adae/VYR_Adae_Actors.h"
#include "platform/scene/object_template.h"

namespace VYR::Controllers::Abilities {

class VYR_Adae_C2_Controller
    : public VYR_Adae_Ability_Controller<Actors::Abilities::VYR_Adae_C2_Actor> {
  protected:
    platform::Routine _AbilityMainCoroutine() override;
};

class VYR_Adae_C2_Attack_Controller
    : public VYR_Adae_Ability_Controller<Actors::Abilities::VYR_Adae_C2_Attack_Actor> {
  public:
    std::shared_ptr<const platform::ObjectTemplate> _attackPhaseProjectile;
    platform::Ref<platform::GameObject> _projectileOrigin;
    std::vector<platform::Ref<platform::GameObject>> _projectilesDirections;

    /// The projectiles fired by the last use, in order (for the view and tests).
    const std::vector<platform::Ref<platform::GameObject>>& LastVolley() const { return _volley; }

  protected:
    platform::Routine _AbilityMainCoroutine() override;

  private:
    std::vector<platform::Ref<platform::GameObject>> _volley;
};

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
