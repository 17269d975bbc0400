// Jelina's Wings of the Wind: a push volume growing forward from her.
//
// Cast: the use opens and she is held; 0.05 s later she faces her launch direction and the push
// starts; after _castDuration she is given back control and the use closes.
// Push: _pushStartDelay later the volume shows with zero depth and grows to AbilityRange over
// _pushExpensionDuration, then (one step later) hides and forgets whom it pushed.
// Push hit: each collider is considered once per cast (remembered before any check); an enemy of
// a listed kind that is displaceable is pushed _pushDistance at _pushSpeed along the ability's
// facing (which turns with her). The push deals no damage.
#pragma once

#include <vector>

#include "abilities/VYR_AbilitySubCollider_Controller.h"
#include "abilities/VYR_Abs_Hero_ActiveAbility_Controller.h"
#include "actors/abilities/jelina/VYR_Jelina_C2_WingsOfTheWind_Actor.h"

namespace VYR::Controllers::Abilities::Jelina {

class VYR_Jelina_C2_WingsOfTheWind_Controller final
    : public VYR_Abs_Hero_ActiveAbility_Controller<
          Actors::Abilities::Jelina::VYR_Jelina_C2_WingsOfTheWind_Actor> {
  public:
    // --- authored: the push volume (a trigger on a child object)
    void SetSubCollider(VYR_AbilitySubCollider_Controller* volume) { _subCollider = volume; }

    void CancelAbility() override;
    /// The push volume reported `other`.
    void OnPushHit(platform::Collider& other);
    std::size_t PushedCount() const { return _pushedTargets.size(); }

  protected:
    void OnEnable() override;
    platform::Routine _AbilityMainCoroutine() override;

  private:
    platform::Routine _Push();
    void EndPush();

    platform::Ref<VYR_AbilitySubCollider_Controller> _subCollider;
    std::vector<platform::Ref<platform::Collider>> _pushedTargets;
    platform::RoutineHandle _pushHandle;
};

}  // namespace VYR::Controllers::Abilities::Jelina
