/*
 * Builds a lane's chain of towers once, publishes the lane, then keeps its list pruned. Start
 * places the towers before it registers the lane, so the registry receives a lane already filled.
 * The pruning routine afterwards edits the same Towers list that the placement filled.
 */
#include "lanes/tower/VYR_TowerSpawner_Controller.h"

#include "platform/log/assert.h"

namespace VYR::Controllers::Tower {

using Actors::Tower::VYR_Lane_Actor;
using Actors::Tower::VYR_Tower_Actor;

void VYR_TowerSpawner_Controller::Start() {
    VYR_Lane_Actor* lane = LaneActor.Get();
    VYR_ASSERT(lane && _towerLaneMap && towerFactory,
               "tower spawner needs its lane, its team's registry and a tower factory");
    if (!lane || !_towerLaneMap || !towerFactory) return;
    PlaceTowers(*lane);
    _towerLaneMap->AddTarget(lane->Lane, lane);
    StartRoutine(platform::Segment::Frame, RemoveDeadTowers());
}

void VYR_TowerSpawner_Controller::PlaceTowers(VYR_Lane_Actor& lane) {
    platform::GameObject* container = lane.container.Get();
    VYR_Tower_Actor* previous = nullptr;
    for (const auto& spawn : lane.spawnPositions) {
        const platform::GameObject* point = spawn.Get();
        if (!point) continue;
        VYR_Tower_Actor* tower = towerFactory->InstantiateTower(
            world(), point->transform().Position(), container ? &container->transform() : nullptr);
        if (!tower) continue;
        lane.Towers.emplace_back(tower);
        if (previous) tower->SetPreviousTower(previous);
        // Moves on only when a tower was made, so gaps close up: if the second of three points is
        // missing, the third tower links to the first.
        previous = tower;
    }
}

platform::Routine VYR_TowerSpawner_Controller::RemoveDeadTowers() {
    for (;;) {
        // Looked up on each pass, since the lane may be destroyed during the wait.
        if (VYR_Lane_Actor* lane = LaneActor.Get())
            std::erase_if(lane->Towers, [](const auto& t) { return !t || !t->IsAlive(); });
        co_await platform::WaitSeconds{kPruneInterval};
    }
}

void VYR_TowerSpawner_Controller::OnDisable() {
    if (_towerLaneMap) _towerLaneMap->Clear();
}

}  // namespace VYR::Controllers::Tower
