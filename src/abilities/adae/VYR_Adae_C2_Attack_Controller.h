// The attack of Adae's stance (C2).
//
// Attack (physics step): open; not controllable; a dash of AbilityRange at _dashSpeed along her
// facing; DashDuration later one straight-line projectile per direction marker, in list order,
// from _projectileOrigin towards the marker, travelling _projectileTravelDistance; _stanceDuration
// s; "DISENGAGE"; a player's hero is controllable again; close.
#pragma once

#include <memory>
#include <vector>

#include "abilities/adae/VYR_Adae_Ability_Controller.h"
#include "actors/abilities/adae/VYR_Adae_C2_Attack_Actor.h"
#include "platform/scene/object_template.h"

namespace VYR::Controllers::Abilities {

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

}  // namespace VYR::Controllers::Abilities
