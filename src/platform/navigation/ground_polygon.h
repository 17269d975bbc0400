// What NavMesh::Build (and the map files that feed it) accept as a convex ground polygon.
#pragma once

#include <string>

#include "platform/navigation/nav_mesh_layout.h"

namespace platform {

/// Largest |x| or |z| of a layout corner, world units: keeps every voxel index Recast computes
/// within the range of an int.
inline constexpr float kMaxGroundCoordinate = 1e6f;

/// Why `polygon` is not a convex polygon: fewer than 3 corners, a corner that is not a finite
/// number within kMaxGroundCoordinate, a bend against the others, an outline that winds round
/// more than once (a star bends one way only), or no area. Empty when it is one; collinear
/// corners are allowed. Either winding.
std::string ConvexPolygonProblem(const GroundPolygon& polygon);

}  // namespace platform
