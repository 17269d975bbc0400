// Reads and validates a map file (data/maps/*.json). Every problem is reported with the file and
// the JSON path, e.g.
//   data/maps/jungle.json: /lanes/0/towers/1/position: expected an array of 2 numbers
//
// Shape of the file (positions are [x, z] in world units; yaw in degrees, 0 faces +z):
//   name, ground: [shape], navigation: {cellSize, agentRadius, agentHeight, areaCosts: {Area:
//   cost}}, defaultArea, walls: [{name, center, size, yaw?, height?}], areas: [{name, area, shape |
//   lane}]            (later entries override earlier ones) lanes: [{name, roadWidth, waypoints
//   (HELL's base to HEAVEN's), towers: [{team, tier, position}]}] teams: {HEAVEN|HELL: {nexus,
//   minionSpawns: {TOP, MID, BOT}, heroSpawns: [point, ...]}} riverMonster: {position, yaw?}
// where a shape is one of {rect: {min, max}}, {box: {center, size, yaw?}}, {circle: {center,
// radius}} or {polygon: [[x, z], ...]} (convex).
//
// Besides types and ranges it checks what the lane game relies on: three lanes Top, Mid, Bot; per
// team and lane one tower of each tier, in lane order (T1 outermost), near the lane's road; at
// least five hero spawn points per team; every marker on the ground and outside every wall.
#pragma once

#include <memory>
#include <string>

#include "content/map/map_layout.h"
#include "platform/assets/json_reader.h"

namespace VYR::Content {

/// Parses a map document; problems go to the reader's error list (usable with AssetStore).
MapLayout ParseMapLayout(const platform::JsonReader& root);

struct MapLoadResult {
    std::shared_ptr<const MapLayout> layout;
    std::string error;  ///< one line per problem; empty on success
    explicit operator bool() const { return layout != nullptr; }
};

/// Reads `file` and parses it; fails with every problem found.
MapLoadResult LoadMapLayout(const std::string& file);

}  // namespace VYR::Content
