// The lane part of the match scene, built on the map's markers:
//
//   the six lane components (VYR_Lane_Actor) on the map's <TEAM>_<Lane> objects, their spawn
//   positions the lane's tower markers in lane order, each registered in its team's registry,
//   with the tower spawner that builds and links the lane's towers before the first frame;
//   a nexus spawner on each team's nexus marker;
//   "GameManager": the match's end (content/match/game_manager.h);
//   "MinionSpawners/<TEAM>_<Lane>": the six wave spawners, each creating its team's minions at
//   the lane's spawn marker ("TOP", "MID", "BOT", also their parent) and sending them at the
//   enemy registry's active tower of the lane.
#pragma once

#include "content/map/map_builder.h"
#include "content/match/shared_assets.h"
#include "platform/scene/world.h"

namespace VYR::Content {

void BuildLanes(platform::World& world, const MapScene& map, const SharedAssets& assets);

}  // namespace VYR::Content
