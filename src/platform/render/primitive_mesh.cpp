/*
 * Builds triangle meshes for the unit shapes and for polygon outlines. Round shapes come from
 * turning a profile about the vertical axis, boxes and planes from quads. Polygons are cut into
 * triangles in 2D by ear clipping, then laid flat at y = 0. Triangles wind counter-clockwise seen
 * from the side their normal faces, so any change to vertex order must keep that.
 */
#include "platform/render/primitive_mesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace platform {

namespace {

constexpr int kSegments = 24;  // around the vertical axis
// Keep this even: Capsule gives half of it to each end.
constexpr int kRings = 12;     // pole to pole on a sphere

std::uint32_t AddVertex(MeshData& m, const glm::vec3& p, const glm::vec3& n) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

void AddTriangle(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A quad a-b-c-d, counter-clockwise seen from where `n` points.
void AddQuad(MeshData& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
             const glm::vec3& d, const glm::vec3& n) {
    // Vertices are not shared between quads, so each face keeps its own flat normal. They are
    // added in a row, which is why i + 1 to i + 3 name b, c and d.
    const std::uint32_t i = AddVertex(m, a, n);
    AddVertex(m, b, n);
    AddVertex(m, c, n);
    AddVertex(m, d, n);
    AddTriangle(m, i, i + 1, i + 2);
    AddTriangle(m, i, i + 2, i + 3);
}

MeshData Box() {
    MeshData m;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = sign;
            // Two tangents u, v with u x v = n, so u-then-v walks counter-clockwise around n.
            glm::vec3 u(0.0f), v(0.0f);
            u[(axis + 1) % 3] = 1.0f;
            // The sign turns the pair with the face. For n = -x, u is +y and v is -z, and y x -z =
            // -x; without it the negative faces would wind inwards.
            v[(axis + 2) % 3] = sign;
            const glm::vec3 c = n * 0.5f;
            u *= 0.5f;
            v *= 0.5f;
            AddQuad(m, c - u - v, c + u - v, c + u + v, c - u + v, n);
        }
    }
    return m;
}

// Angle 0 is +z and grows towards +x, counter-clockwise from above. The triangle orders in Revolve
// and in Cylinder's caps rely on this.
glm::vec3 Around(float angle, float radius, float y) {
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

// A surface of revolution from a profile of (radius, y, normal radius, normal y) points,
// listed from bottom to top.
MeshData Revolve(const std::vector<glm::vec4>& profile) {
    MeshData m;
    const int rows = static_cast<int>(profile.size());
    // Each row holds kSegments + 1 = 25 vertices, the last repeating the first position to close
    // the seam. `at` uses the same stride: at(1, 0) is 25.
    for (int r = 0; r < rows; ++r)
        for (int s = 0; s <= kSegments; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            const glm::vec4& p = profile[r];
            glm::vec3 n = Around(a, p.z, p.w);
            n = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0, p.w < 0 ? -1 : 1, 0);
            AddVertex(m, Around(a, p.x, p.y), n);
        }
    const auto at = [](int r, int s) {
        return static_cast<std::uint32_t>(r * (kSegments + 1) + s);
    };
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // At a pole the whole row is one point, so the triangle with two corners there has no
            // area and is skipped. A sphere gets 24 * (2 * 12 - 2) = 528 triangles.
            if (profile[r].x > 0.0f) AddTriangle(m, at(r, s), at(r, s + 1), at(r + 1, s + 1));
            if (profile[r + 1].x > 0.0f) AddTriangle(m, at(r, s), at(r + 1, s + 1), at(r + 1, s));
        }
    return m;
}

// Hemisphere rings of a sphere of radius 0.5 centred at height `cy`, from angle a0 to a1
// (-pi/2 is the bottom pole).
void SphereRings(std::vector<glm::vec4>& profile, float cy, float a0, float a1, int rings) {
    for (int i = 0; i <= rings; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / rings;
        const float c = std::cos(a), s = std::sin(a);
        // The cosine of a float half pi is tiny but not zero, so it is snapped to make Revolve's
        // radius test recognise the poles.
        profile.push_back({0.5f * (std::abs(c) < 1e-6f ? 0.0f : c), cy + 0.5f * s, c, s});
    }
}

MeshData Sphere() {
    std::vector<glm::vec4> profile;
    SphereRings(profile, 0.0f, -glm::half_pi<float>(), glm::half_pi<float>(), kRings);
    return Revolve(profile);
}

// Each half ends in a row of radius 0.5, at y = -0.5 and y = 0.5. The band Revolve puts between
// those two rows is the straight wall.
MeshData Capsule() {
    std::vector<glm::vec4> profile;
    SphereRings(profile, -0.5f, -glm::half_pi<float>(), 0.0f, kRings / 2);
    SphereRings(profile, 0.5f, 0.0f, glm::half_pi<float>(), kRings / 2);
    return Revolve(profile);
}

MeshData Cylinder() {
    // Side and caps get their own vertices so the edges stay sharp.
    MeshData m = Revolve({{0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f}});
    for (float y : {-1.0f, 1.0f}) {
        const glm::vec3 n(0, y, 0);
        const std::uint32_t c = AddVertex(m, {0, y, 0}, n);
        for (int s = 0; s <= kSegments; ++s)
            AddVertex(m, Around(glm::two_pi<float>() * static_cast<float>(s) / kSegments, 0.5f, y),
                      n);
        for (int s = 0; s < kSegments; ++s) {
            // The rim follows the centre vertex c. It has one extra vertex, so b stays valid at
            // the last segment: c + 2 + 23 = c + 25.
            const std::uint32_t a = c + 1 + s, b = c + 2 + s;
            if (y > 0)
                AddTriangle(m, c, a, b);
            else
                AddTriangle(m, c, b, a);
        }
    }
    return m;
}

MeshData Plane() {
    MeshData m;
    // Counter-clockwise seen from above (+y): x then -z ... expressed as u x v = +y.
    AddQuad(m, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, {0, 1, 0});
    return m;
}

// Positive when b lies counter-clockwise from a: (1, 0) and (0, 1) give 1. The polygon tests below
// rest on this sign.
float Cross(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside.
bool InsideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b,
                    const glm::vec2& c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f &&
           Cross(a - c, p - c) >= 0.0f;
}

// True only for a proper crossing: segments that merely touch or overlap along one line give a
// zero product and return false.
bool SegmentsCross(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec2& d) {
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 &&
           d4 != 0;
}

// Tests each pair of edges once, starting at i + 2 because adjacent edges share a corner.
bool SelfIntersects(const std::vector<glm::vec2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

}  // namespace

MeshData BuildPrimitiveMesh(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box:
            return Box();
        case PrimitiveShape::Sphere:
            return Sphere();
        case PrimitiveShape::Cylinder:
            return Cylinder();
        case PrimitiveShape::Capsule:
            return Capsule();
        case PrimitiveShape::Plane:
            return Plane();
        // Has no unit shape; its mesh comes from BuildPolygonMesh, so the result here is empty.
        case PrimitiveShape::Polygon:
            break;
    }
    return {};
}

// Fills `out` with counter-clockwise index triples into `outline`, whichever way the outline
// winds. If it gives up midway, `out` may already hold triangles, so check the result before using
// them.
bool TriangulatePolygon(const std::vector<glm::vec2>& outline, std::vector<std::uint32_t>& out) {
    out.clear();
    const std::size_t n = outline.size();
    if (n < 3 || SelfIntersects(outline)) return false;
    double area2 = 0.0;
    // Shoelace sum, twice the signed area: a counter-clockwise unit square gives 2, a clockwise
    // one -2.
    for (std::size_t i = 0; i < n; ++i) area2 += Cross(outline[i], outline[(i + 1) % n]);
    if (area2 == 0.0) return false;
    // Work on a counter-clockwise index ring.
    std::vector<std::uint32_t> ring(n);
    for (std::size_t i = 0; i < n; ++i)
        ring[i] = static_cast<std::uint32_t>(area2 > 0 ? i : n - 1 - i);
    std::size_t guard = 0;
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < m; ++i) {
            const std::uint32_t ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const glm::vec2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
            if (Cross(b - a, c - b) <= 0.0f) continue;  // reflex or degenerate corner
            bool ear = true;
            // A convex corner is an ear when no other ring point lies in its triangle. For a unit
            // square with ring 0, 1, 2, 3 the first ear is (3, 0, 1), leaving 1, 2, 3 for the
            // final step.
            for (std::uint32_t k : ring)
                if (k != ia && k != ib && k != ic && InsideTriangle(outline[k], a, b, c)) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase shifted the ring and made m stale, so the scan starts afresh.
            break;
        }
        if (!clipped) {
            // Only collinear runs are left: drop one middle point (it adds no area).
            if (++guard > n) return false;
            for (std::size_t i = 0; i < m; ++i) {
                const glm::vec2 &a = outline[ring[(i + m - 1) % m]], &b = outline[ring[i]],
                                &c = outline[ring[(i + 1) % m]];
                if (Cross(b - a, c - b) == 0.0f) {
                    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                    clipped = true;
                    break;
                }
            }
            if (!clipped) return false;
        }
    }
    // The last three points may be collinear; they then add no triangle.
    if (Cross(outline[ring[1]] - outline[ring[0]], outline[ring[2]] - outline[ring[1]]) > 0.0f)
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return !out.empty();
}

MeshData BuildPolygonMesh(const std::vector<glm::vec2>& outline) {
    MeshData m;
    std::vector<std::uint32_t> tris;
    if (!TriangulatePolygon(outline, tris)) return m;
    // Every outline point becomes a vertex, even one dropped as collinear, because the triangles
    // index the full outline.
    for (const glm::vec2& p : outline) AddVertex(m, {p.x, 0.0f, p.y}, {0, 1, 0});
    // (x, y) counter-clockwise maps to (x, z), which faces -y; flip each triangle to face up.
    for (std::size_t i = 0; i < tris.size(); i += 3)
        AddTriangle(m, tris[i], tris[i + 2], tris[i + 1]);
    return m;
}

}  // namespace platform
