// The ground batch's merged mesh: every part in world space, in order, with its colour.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/window/gl_ground_batch.h"

namespace {

using namespace platform;

TEST(GroundBatch, PartsAreAppendedInOrderInWorldSpaceWithTheirColours) {
    const MeshData square = BuildPolygonMesh({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const MeshData triangle = BuildPolygonMesh({{0, 0}, {2, 0}, {0, 2}});
    ASSERT_FALSE(square.indices.empty());
    ASSERT_FALSE(triangle.indices.empty());
    // The scale applies before the translation: a local point (1, 0, 1) lands at (10 + 2, 1, 3) =
    // (12, 1, 3). Each axis has its own offset and factor, so a swapped axis or order shows up.
    const glm::mat4 moved =
        glm::translate(glm::mat4(1.0f), {10, 1, 0}) * glm::scale(glm::mat4(1.0f), {2, 1, 3});
    const GroundPart first{&square, 1, moved, {1, 0, 0, 1}, 1.0f};
    const GroundPart second{&triangle, 2, glm::mat4(1.0f), {0, 0, 1, 1}, 0.0f};

    MeshData merged;
    AppendGroundPart(first, merged);
    AppendGroundPart(second, merged);

    // Appending keeps what merged already holds, so n is both where the second part's vertices
    // start and the shift its indices need.
    const std::size_t n = square.positions.size();
    ASSERT_EQ(merged.positions.size(), n + triangle.positions.size());
    ASSERT_EQ(merged.indices.size(), square.indices.size() + triangle.indices.size());
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3 p = square.positions[i];
        EXPECT_EQ(merged.positions[i], glm::vec3(10 + 2 * p.x, 1 + p.y, 3 * p.z));
        EXPECT_EQ(merged.colors[i], glm::vec4(1, 0, 0, 1));
        EXPECT_EQ(merged.lit[i], 1.0f);
        EXPECT_NEAR(glm::length(merged.normals[i]), 1.0f, 1e-6f) << "flat, upward";
        EXPECT_GT(merged.normals[i].y, 0.99f);
    }
    for (std::size_t i = 0; i < triangle.positions.size(); ++i) {
        EXPECT_EQ(merged.positions[n + i], triangle.positions[i]);
        EXPECT_EQ(merged.colors[n + i], glm::vec4(0, 0, 1, 1));
        EXPECT_EQ(merged.lit[n + i], 0.0f);
    }
    // The first part's triangles come first (drawn first), the second's point past them.
    EXPECT_TRUE(std::equal(square.indices.begin(), square.indices.end(), merged.indices.begin()));
    // Without the shift by n, the second part's triangles would pick up vertices of the first: its
    // index 0 must become n.
    for (std::size_t k = 0; k < triangle.indices.size(); ++k)
        EXPECT_EQ(merged.indices[square.indices.size() + k], triangle.indices[k] + n);
}

TEST(GroundBatch, PartsDifferWhenAnythingDrawnDiffers) {
    const MeshData mesh = BuildPolygonMesh({{0, 0}, {1, 0}, {1, 1}});
    // The four copies each change one field of this part. All of them keep the same mesh pointer,
    // so the changed serial alone must tell a mesh rebuilt at the same address from the old one.
    const GroundPart base{&mesh, 7, glm::mat4(1.0f), {1, 1, 1, 1}, 1.0f};
    GroundPart rebuilt = base, moved = base, recoloured = base, unlit = base;
    rebuilt.serial = 8;
    moved.model = glm::translate(glm::mat4(1.0f), {0, 0, 1});
    recoloured.color.g = 0.5f;
    unlit.lit = 0.0f;
    EXPECT_EQ(base, GroundPart(base));
    for (const GroundPart& p : {rebuilt, moved, recoloured, unlit}) EXPECT_NE(p, base);
}

}  // namespace
