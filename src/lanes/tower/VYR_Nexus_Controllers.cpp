/*
 * Creates a team's nexus and makes it targettable once a lane has no towers left. The spawner
 * links nexus and registry both ways, and the nexus's own routine then polls that registry.
 */
#include "lanes/tower/VYR_Nexus_Controllers.h"

#include "platform/log/assert.h"

namespace VYR::Controllers::Tower {

void VYR_NexusSpawner_Controller::Start() {
    VYR_ASSERT(_teamTowerMap && towerFactory, "nexus spawner needs its registry and a factory");
    if (!_teamTowerMap || !towerFactory) return;
    auto* nexus = towerFactory->InstantiateNexus(world(), transform().Position(), &transform());
    if (!nexus) return;
    _nexus = nexus;
    _teamTowerMap->AddNexus(nexus);
    nexus->SetLaneMap(_teamTowerMap);
}

void VYR_NexusDamageable_Controller::Awake() {
    if (!_towerActor) _towerActor = GetComponent<Actors::Tower::VYR_Nexus_Actor>();
}

void VYR_NexusDamageable_Controller::Start() {
    StartRoutine(platform::Segment::Frame, WaitForOpening());
}

platform::Routine VYR_NexusDamageable_Controller::WaitForOpening() {
    for (;;) {
        auto* nexus = _towerActor.Get();
        if (!nexus) co_return;
        // The spawner hands over the registry only after creating the nexus, so a null map here
        // means waiting another frame.
        if (const auto& map = nexus->LaneMap(); map && map->IsNexusOpen()) {
            nexus->SetIsTargettable(true);
            // Opening happens once: the polling ends here.
            co_return;
        }
        co_await platform::NextTick{};
    }
}

}  // namespace VYR::Controllers::Tower
