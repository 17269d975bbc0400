// Plane geometry for map shapes: convex pieces of boxes, circles and roads; point tests.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "content/map/map_layout.h"

namespace VYR::Content {

/// Corners of a box of `size` centred on `center` and turned by `yawDegrees` (0: sides along x, z).
MapPolygon BoxPolygon(glm::vec2 center, glm::vec2 size, float yawDegrees);
MapPolygon RectPolygon(glm::vec2 min, glm::vec2 max);
/// A regular polygon with `sides` corners that contains the circle.
MapPolygon CirclePolygon(glm::vec2 center, float radius, int sides = 16);
/// A road `width` wide along a polyline: a box per segment and an octagon at every waypoint.
std::vector<MapPolygon> RoadPieces(const std::vector<glm::vec2>& waypoints, float width);

bool Contains(const MapPolygon& convex, glm::vec2 point);
/// Distance from `point` to the polyline and how far along it the nearest point lies.
struct PolylineProjection {
    float distance = 0.0f;
    float along = 0.0f;
};
PolylineProjection Project(const std::vector<glm::vec2>& polyline, glm::vec2 point);
float PolylineLength(const std::vector<glm::vec2>& polyline);
/// Yaw (degrees) that faces from `from` towards `to`.
float YawTowards(glm::vec2 from, glm::vec2 to);

}  // namespace VYR::Content
