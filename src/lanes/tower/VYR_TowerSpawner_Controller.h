// Fills one lane of one team with its towers, before its first frame: one tower per spawn
// position of the lane, in order (index 0 is T1), each linked to the one before it, appended to
// the lane's Towers; then registers the lane in its team's registry and starts pruning: at once
// and then every second, towers no longer alive leave the lane's list (the others keep their
// order). Disabling the spawner clears the registry's lanes (the match is over).
#pragma once

#include <memory>

#include "factories/tower/VYR_SO_Tower_Factory.h"
#include "lanes/registry/VYR_Lane_Actor.h"
#include "lanes/registry/VYR_SO_Lane_Map.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace VYR::Controllers::Tower {

class VYR_TowerSpawner_Controller : public platform::Component {
  public:
    /// Seconds between two prunings of the lane's dead towers.
    static constexpr float kPruneInterval = 1.0f;

    /// The registry of the spawner's own team.
    std::shared_ptr<Maps::VYR_SO_Lane_Map> _towerLaneMap;
    /// The lane it fills.
    platform::Ref<Actors::Tower::VYR_Lane_Actor> LaneActor;
    std::shared_ptr<Factory::Tower::VYR_SO_Tower_Factory> towerFactory;

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    void PlaceTowers(Actors::Tower::VYR_Lane_Actor& lane);
    platform::Routine RemoveDeadTowers();
};

}  // namespace VYR::Controllers::Tower
