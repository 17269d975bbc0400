// A lane's wave spawner settings: one per lane per team, beside its VYR_MinionSpawner_Controller.
#pragma once

#include <memory>

#include "core/types/Enums.h"
#include "core/types/TowerLane.h"
#include "lanes/registry/VYR_SO_Lane_Map.h"
#include "lanes/waves/VYR_SO_MinionWaveSettings.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Lanes {

class VYR_MinionSpawner_Actor : public platform::Component {
  public:
    /// The wave settings to follow.
    std::shared_ptr<const VYR_SO_MinionWaveSettings> MinionWavesSettings;
    /// The opposing team's lane registry: new minions walk to its active tower of Lane.
    std::shared_ptr<const Maps::VYR_SO_Lane_Map> EnemyLaneMap;
    VYR::Tower::TowerLane Lane = VYR::Tower::TowerLane::None;
    ::Team MinionTeam = ::Team::NEUTRAL;
    /// Where minions appear, and their parent; its name ("TOP", "MID", "BOT") names the lane.
    platform::Ref<platform::GameObject> SpawnPosition;
};

}  // namespace VYR::Lanes
