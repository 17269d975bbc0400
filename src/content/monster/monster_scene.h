// The river monster's camp in the match logic scene: "RiverMonsterSpawner", a child of the map's
// "RiverMonsterSpawn" marker, whose monsters stand at the marker and face its way, at the times
// of data/monster/camp.json.
#pragma once

#include "content/map/map_builder.h"
#include "content/monster/river_monster_content.h"
#include "platform/scene/world.h"

namespace VYR::Content {

inline constexpr const char* kRiverMonsterSpawnerName = "RiverMonsterSpawner";

/// Places the spawner; logs an error and places nothing without the monster's content.
void BuildRiverMonsterCamp(platform::World& world, const MapScene& map,
                           const RiverMonsterContent& content);

}  // namespace VYR::Content
