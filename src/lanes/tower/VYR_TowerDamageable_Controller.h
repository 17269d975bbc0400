// Which towers show as targetable: a tower linked to the one before it in its lane is flagged
// untargetable until that tower dies. The flag only shows or hides the tower's panel; no target
// search or damage rule reads it.
#pragma once

#include "actors/tower/VYR_Tower_Actor.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Controllers::Tower {

class VYR_TowerDamageable_Controller : public platform::Component {
  public:
    /// The tower; when left unset, the tower on this object.
    platform::Ref<Actors::Tower::VYR_Tower_Actor> _towerActor;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void FollowPreviousTower();

    platform::Subscription _previousTowerAlive;
};

}  // namespace VYR::Controllers::Tower
