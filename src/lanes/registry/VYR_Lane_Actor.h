// One lane of one team: the towers still standing along it, in lane order (T1 first).
//
// Placed in the scene, one per lane per team. The tower spawner fills Towers at match start, one
// tower per spawn position in the order of spawnPositions, removes a tower within a second of its
// death and never puts it back; so the first element is always the lowest-numbered tower not yet
// pruned. Entries are weak: a tower destroyed without being pruned reads null.
#pragma once

#include <vector>

#include "core/interfaces/ITargettable.h"
#include "core/types/Enums.h"
#include "core/types/TowerLane.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace VYR::Actors::Tower {

class VYR_Lane_Actor : public platform::Component {
  public:
    /// Which lane this is; the registry key.
    VYR::Tower::TowerLane Lane = VYR::Tower::TowerLane::None;
    /// The owning team (a tower's team comes from its factory).
    ::Team Team = ::Team::NEUTRAL;
    /// The lane's towers not yet pruned, in lane order.
    std::vector<platform::Ref<Actor::ITargettable>> Towers;
    /// Parent under which the lane's towers are created.
    platform::Ref<platform::GameObject> container;
    /// Where the lane's towers stand, in lane order (index 0 is T1).
    std::vector<platform::Ref<platform::GameObject>> spawnPositions;
};

}  // namespace VYR::Actors::Tower
