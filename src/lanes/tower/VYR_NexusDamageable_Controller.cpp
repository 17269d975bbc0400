/*
 * Awake settles which nexus is meant, then Start launches a routine that ends itself once the
 * nexus is flagged or gone.
 */
#include "lanes/tower/VYR_NexusDamageable_Controller.h"

#include "lanes/registry/VYR_SO_Lane_Map.h"

namespace VYR::Controllers::Tower {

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
        // A null map only means waiting another tick: the spawner sets it after the nexus is
        // created.
        if (const auto& map = nexus->LaneMap(); map && map->IsNexusOpen()) {
            nexus->SetIsTargettable(true);
            co_return;
        }
        co_await platform::NextTick{};
    }
}

}  // namespace VYR::Controllers::Tower
