// The navmesh layout of a map: its floor, wall footprints and area shapes, in authored order.
#pragma once

#include "content/map/map_layout.h"
#include "platform/navigation/nav_mesh_layout.h"

namespace VYR::Content {

platform::NavMeshLayout ToNavMeshLayout(const MapLayout& map);

}  // namespace VYR::Content
