// Triangle meshes of the unit primitive shapes (see PrimitiveShape for their extents).
//
// Triangles wind counter-clockwise seen from outside, in the right-handed sense of the maths
// (glm); normals are unit length and point outwards.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/mesh_renderer.h"

namespace platform {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<std::uint32_t> indices;  // three per triangle
    // Optional, one per vertex or none: colour (multiplies the instance's) and whether lit.
    std::vector<glm::vec4> colors;
    std::vector<float> lit;
};

/// The unit mesh of a shape. Polygon shapes need BuildPolygonMesh instead (returns empty).
MeshData BuildPrimitiveMesh(PrimitiveShape shape);

/// A flat, upward-facing mesh of a simple polygon given as (x, z) points. Returns an empty mesh
/// when the outline has fewer than 3 points or cannot be triangulated (self-intersecting).
MeshData BuildPolygonMesh(const std::vector<glm::vec2>& outline);

/// Ear-clipping triangulation of a simple polygon (either winding). Writes index triples into
/// `out` (cleared first), counter-clockwise in the (x, y) plane; false when it fails.
bool TriangulatePolygon(const std::vector<glm::vec2>& outline, std::vector<std::uint32_t>& out);

}  // namespace platform
