/*
 * Creates a team's nexus through the factory, then links nexus and lane registry in both
 * directions.
 */
#include "lanes/tower/VYR_NexusSpawner_Controller.h"

#include "platform/log/assert.h"

namespace VYR::Controllers::Tower {

void VYR_NexusSpawner_Controller::Start() {
    VYR_ASSERT(_teamTowerMap && towerFactory, "nexus spawner needs its registry and a factory");
    // Where the assert is compiled out, a missing reference means no nexus is created.
    if (!_teamTowerMap || !towerFactory) return;
    auto* nexus = towerFactory->InstantiateNexus(world(), transform().Position(), &transform());
    if (!nexus) return;
    _nexus = nexus;
    _teamTowerMap->AddNexus(nexus);
    nexus->SetLaneMap(_teamTowerMap);
}

}  // namespace VYR::Controllers::Tower
