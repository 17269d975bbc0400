// A team's nexus becoming a target: from the nexus's first frame asks the registry every frame
// whether the nexus is open (one lane of its side has lost all its towers); the first time it
// is, flags the nexus targetable and stops asking.
#pragma once

#include "actors/tower/VYR_Nexus_Actor.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace VYR::Controllers::Tower {

class VYR_NexusDamageable_Controller : public platform::Component {
  public:
    /// The nexus; when left unset, the nexus on this object.
    platform::Ref<Actors::Tower::VYR_Nexus_Actor> _towerActor;

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine WaitForOpening();
};

}  // namespace VYR::Controllers::Tower
