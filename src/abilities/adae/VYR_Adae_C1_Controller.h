// Adae's dash strike (C1). The controller's own object carries the dash hitbox (a trigger box);
// _subCollider is the push volume at the end of the dash.
//
// Main routine (physics step):
//   1. open; the hero is using an ability and not controllable; 0.05 s
//   2. the launch direction is kept; "is on navMesh" is logged when the dash's end (range ahead
//      of her facing) is walkable; the hitbox opens; she turns to the launch direction and
//      dashes AbilityRange at _dashSpeed
//   3. DashDuration later the hitbox closes and the push volume opens for one step
//   4. the push volume closes; a player's hero is controllable again; one step; close
// Hitbox: every unit it crosses (registered, other side, kind in DefaultTargetingPriority) takes
// the damage entries once. Push volume: every registered unit of the other side it reports is
// pushed along the ability's facing over _pushDistance at _pushSpeed when displaceable; and for
// each, DashDuration later, the wall check runs on its agent and its result is logged ("True" /
// "False"), with no further consequence.
#pragma once

#include "abilities/adae/VYR_Adae_Ability_Controller.h"
#include "actors/abilities/adae/VYR_Adae_C1_Actor.h"
#include "platform/physics/trigger_listener.h"

namespace VYR::Controllers::Abilities {

class VYR_Adae_C1_Controller
    : public VYR_Adae_Ability_Controller<Actors::Abilities::VYR_Adae_C1_Actor>,
      public platform::ITriggerListener {
  public:
    platform::Ref<VYR_AbilitySubCollider_Controller> _subCollider;

    bool IsHitboxOpen() const;
    void OnTriggerEnter(platform::Collider& other) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnCanceled() override;
    platform::Routine _AbilityMainCoroutine() override;

  private:
    void SetHitbox(bool open);
    /// Listens to the push volume (authored after the component was added, hence also at Start).
    void HookVolume();
    void OnPushHit(platform::Collider& other);
    platform::Routine _WallCheck(platform::Ref<platform::NavAgent> agent, float delay);
    platform::Subscription _volumeHook;
};

}  // namespace VYR::Controllers::Abilities
