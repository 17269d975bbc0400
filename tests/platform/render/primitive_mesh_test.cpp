/*
 * Checks generated meshes by their geometry rather than against stored vertex lists. The primitive
 * shapes must fill a known extent and have unit normals on the side their triangles face. Polygon
 * outlines are laid on the ground plane and judged by triangle count and signed area, and outlines
 * that are not simple polygons must give an empty mesh.
 */
#include "platform/render/primitive_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/case_names.h"

using namespace platform;

namespace {

using vyr_test::PrintTo;

// The extent is half the size on each axis around the origin, so the cylinder and capsule are 2
// high and 1 wide.
struct ShapeCase {
    const char* name;
    PrimitiveShape shape;
    glm::vec3 halfExtent;
};

// A triangle facing down counts as negative, so one flipped triangle lowers the sum instead of
// going unnoticed. For (0,0,0), (0,0,1), (1,0,0) the cross product has y = 1, which adds 0.5.
float SignedAreaXZ(const MeshData& m) {
    // Sum of triangle areas projected on the ground, positive when facing up.
    float area = 0.0f;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                        c = m.positions[m.indices[i + 2]];
        area += 0.5f * glm::cross(b - a, c - a).y;
    }
    return area;
}

class PrimitiveMesh : public ::testing::TestWithParam<ShapeCase> {};

}  // namespace

TEST_P(PrimitiveMesh, IsClosedOverItsExtentWithOutwardWindingAndUnitNormals) {
    const ShapeCase& c = GetParam();
    const MeshData m = BuildPrimitiveMesh(c.shape);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_EQ(m.positions.size(), m.normals.size());
    // The bounds start inside out, so the first vertex replaces both.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        lo = glm::min(lo, m.positions[i]);
        hi = glm::max(hi, m.positions[i]);
        EXPECT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-5f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(hi[axis], c.halfExtent[axis], 1e-5f) << "axis " << axis;
        EXPECT_NEAR(lo[axis],
                    c.shape == PrimitiveShape::Plane && axis == 1 ? 0.0f : -c.halfExtent[axis],
                    1e-5f);
    }
    int checked = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        // Must run before the lookups below, since an index past the end would read outside the
        // vectors.
        for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[i + k], m.positions.size());
        const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                        cc = m.positions[m.indices[i + 2]];
        const glm::vec3 face = glm::cross(b - a, cc - a);
        // A triangle collapsed to a line or a point has no facing direction to compare.
        if (glm::length(face) < 1e-7f) continue;
        // The sum of the corner normals stands for the outward side; only the sign of the dot
        // product matters, so it is not normalised.
        const glm::vec3 n =
            m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
        EXPECT_GT(glm::dot(face, n), 0.0f) << "triangle " << i / 3 << " winds inwards";
        ++checked;
    }
    // Fails a mesh whose triangles were all skipped as degenerate, which would otherwise pass
    // without a single winding check.
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMesh,
    ::testing::Values(ShapeCase{"Box", PrimitiveShape::Box, {0.5f, 0.5f, 0.5f}},
                      ShapeCase{"Sphere", PrimitiveShape::Sphere, {0.5f, 0.5f, 0.5f}},
                      ShapeCase{"Cylinder", PrimitiveShape::Cylinder, {0.5f, 1.0f, 0.5f}},
                      ShapeCase{"Capsule", PrimitiveShape::Capsule, {0.5f, 1.0f, 0.5f}},
                      ShapeCase{"Plane", PrimitiveShape::Plane, {0.5f, 0.0f, 0.5f}}),
    vyr_test::CaseName<ShapeCase>);

TEST(PolygonMesh, TriangulatesConvexAndConcaveOutlinesOfEitherWinding) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> outline;
        float area;
    };
    // Areas are worked out by hand: the L is 3 * 1 + 1 * 2 = 5, and the bend is 2 thick over a
    // width of 12, so 24.
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0f},
        {"square clockwise", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4.0f},
        {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5.0f},
        {"with a collinear point", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 2.0f},
        {"river bend", {{-6, -1}, {0, -2}, {6, -1}, {6, 1}, {0, 0}, {-6, 1}}, 24.0f},
    };
    for (const Case& c : cases) {
        const MeshData m = BuildPolygonMesh(c.outline);
        // A simple outline of n points splits into n - 2 triangles, and a collinear point still
        // counts: the six-point L gives 4 triangles and 12 indices.
        ASSERT_EQ(m.indices.size(), 3 * (c.outline.size() - 2)) << c.name;
        EXPECT_NEAR(SignedAreaXZ(m), c.area, 1e-4f)
            << c.name << ": faces up and covers the outline";
    }
}

TEST(PolygonMesh, RejectsOutlinesThatAreNotSimplePolygons) {
    const std::vector<std::vector<glm::vec2>> bad = {
        {},
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 0}, {2, 0}},          // no area
        {{0, 0}, {2, 2}, {2, 0}, {0, 2}},  // bow tie
    };
    // The bow tie has enough points, but its edges cross and its two halves wind opposite ways, so
    // their signed areas cancel to 0.
    for (const auto& outline : bad)
        EXPECT_TRUE(BuildPolygonMesh(outline).indices.empty()) << outline.size();
}
