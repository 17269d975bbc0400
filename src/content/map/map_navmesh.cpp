/*
 * Flattens a map layout into the navmesh build's input: walls become footprint polygons, and an
 * area made of several convex pieces becomes one entry per piece, each with that area's index, so
 * the shapes keep their authored order.
 */
#include "content/map/map_navmesh.h"

namespace VYR::Content {

platform::NavMeshLayout ToNavMeshLayout(const MapLayout& map) {
    platform::NavMeshLayout layout;
    layout.ground = map.ground;
    for (const MapWall& w : map.walls) layout.walls.push_back(w.Footprint());
    for (const MapAreaShape& shape : map.areas)
        for (const MapPolygon& piece : shape.pieces) layout.areas.push_back({piece, shape.area});
    layout.defaultArea = map.defaultArea;
    layout.areaCosts = map.navigation.areaCosts;
    layout.settings.cellSize = map.navigation.cellSize;
    layout.settings.agentRadius = map.navigation.agentRadius;
    layout.settings.agentHeight = map.navigation.agentHeight;
    return layout;
}

}  // namespace VYR::Content
