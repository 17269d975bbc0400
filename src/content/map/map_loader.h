// Reads and validates a map file (data/maps/*.json). Every problem is reported with the file and
// the JSON path, e.g.
//   data/maps/jungle.json: /lanes/0/towers/1/position: expected an array of 2 numbers
//
// Shape of the file (positions are [x, z] in world units; yaw in degrees, 0 faces +z):
//   name, ground: [shape], navigation: {maxAgents?, cellSize, agentRadius, agentHeight,
//   areaCosts: {Area: cost}}, defaultArea, walls: [{name, center, size, yaw?, height?}], areas:
//   [{name, area, shape | lane}]            (later entries override earlier ones) lanes: [{name,
//   roadWidth, waypoints (HELL's base to HEAVEN's), towers: [{team, tier, position}]}] teams:
//   {HEAVEN|HELL: {nexus, minionSpawns: {TOP, MID, BOT}, heroSpawns: [point, ...]}} riverMonster:
//   {position, yaw?}
// where a shape is one of {rect: {min, max}}, {box: {center, size, yaw?}}, {circle: {center,
// radius}} or {polygon: [[x, z], ...]} (convex).
//
// Besides types and ranges it checks what the lane game relies on: three lanes Top, Mid, Bot; per
// team and lane one tower of each tier, in lane order (T1 outermost), near the lane's road; at
// least five hero spawn points per team; every marker on the ground and outside every wall.
//
// Limits (kMapLimits), far above what a real map needs (jungle.json: 11 KB, 42 areas, 42 walls,
// polygons of at most 5 corners, 5 hero spawns per team): a file beyond one is rejected with an
// error naming the field before any costly work (the navmesh build grows with the corners, and
// tearing down thousands of spawn points is not free). Nesting is limited to
// platform::kMaxJsonDepth (32) levels, as in every data file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "content/map/map_layout.h"
#include "platform/assets/json_reader.h"
#include "platform/files/status.h"

namespace VYR::Content {

struct MapFileLimits {
    std::uintmax_t fileBytes = 4u << 20;
    std::size_t groundShapes = 256;
    std::size_t walls = 4096;
    std::size_t areas = 4096;
    std::size_t cornersPerPolygon = 1024;
    std::size_t waypointsPerLane = 1024;
    std::size_t heroSpawnsPerTeam = 64;
};
inline constexpr MapFileLimits kMapLimits{};

/// Parses a map document; problems go to the reader's error list (usable with AssetStore).
MapLayout ParseMapLayout(const platform::JsonReader& root);

struct MapLoadResult {
    std::shared_ptr<const MapLayout> layout;
    platform::Status status;  ///< a failure names every problem, one line each
    explicit operator bool() const { return layout != nullptr; }
};

/// Reads `file` and parses it; fails with every problem found.
MapLoadResult LoadMapLayout(const std::string& file);

}  // namespace VYR::Content
