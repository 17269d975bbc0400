/*
 * Builds navigation meshes from flat layouts and checks what they answer: areas, nearest points,
 * edges and paths. The query tests read one shared mesh and change nothing in it, while the tests
 * for area costs, bad layouts and progress build their own. A build result tests true on success
 * and carries the mesh along with a status message. Expected distances follow from the layout's
 * numbers, with slack because voxels and the agent radius shift the walkable edge.
 */
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <set>

#include "nav_test_scene.h"

using namespace platform;
using namespace nav_test;

TEST(NavMesh, BuildsEveryAreaWithWalkableFlags) {
    // Mesh() keeps only the mesh and drops the build status, so a failed build first shows here.
    ASSERT_TRUE(Mesh());
    std::set<std::uint32_t> areas;
    Mesh()->ForEachPolygon([&](const std::vector<glm::vec3>& corners, std::uint32_t area) {
        areas.insert(area);
        glm::vec3 centre(0.0f);
        // Detour polygons are convex, so the average of the corners lies inside the polygon and
        // can stand for it.
        for (const glm::vec3& c : corners) centre += c / float(corners.size());
        EXPECT_FALSE(InsideWall(centre)) << centre.x << ", " << centre.z;
    });
    // Equality of sets, so an unexpected area fails the test just as a lost one does.
    EXPECT_EQ(areas, (std::set<std::uint32_t>{kDefaultArea, kAreaA, kAreaB}));
    // Detour's default filter skips polygons with flags 0: every polygon must carry a flag.
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(Mesh()->DetourMesh()).getTile(0);
    ASSERT_TRUE(tile && tile->header);
    for (int i = 0; i < tile->header->polyCount; ++i)
        EXPECT_NE(tile->polys[i].flags, 0) << "polygon " << i;
}

TEST(NavMesh, AreaMaskUnderPoints) {
    struct Case {
        glm::vec3 point;
        // The exact mask expected. Where areas overlap the later one replaces the earlier, so
        // (-12, 0, 0) gives B's bit alone, not both. 0 means there is no walkable surface at the
        // point.
        std::uint32_t mask;
    };
    const Case cases[] = {
        {{-18, 0, 0}, AreaBit(kAreaA)},
        {{-12, 0, 0}, AreaBit(kAreaB)},  // B overrides A
        {{-12, 0, 10}, AreaBit(kAreaA)},
        {{-7, 0, 0}, AreaBit(kAreaB)},
        {{10, 0, 0}, AreaBit(kDefaultArea)},
        {{0, 0, 15}, AreaBit(kDefaultArea)},
        {{0, 0, 0}, 0u},
        {{2.2f, 0, 0}, 0u},  // inside the wall / its margin
        {{30, 0, 0}, 0u},
        {{10, 5, 0}, 0u},  // off the floor / far above it
        {{10, 0.5f, 0}, AreaBit(kDefaultArea)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mesh()->AreaMaskAt(c.point), c.mask)
            << c.point.x << ", " << c.point.y << ", " << c.point.z;
}

TEST(NavMesh, SamplePositionFindsNearestWalkablePoint) {
    // A search distance of 0 accepts only a point that is already on the surface.
    const auto onMesh = Mesh()->SamplePosition({10, 0, 3}, 0.0f);
    ASSERT_TRUE(onMesh);
    EXPECT_FLOAT_EQ(onMesh->distance, 0.0f);
    EXPECT_NEAR(onMesh->position.x, 10.0f, 1e-4f);
    EXPECT_EQ(onMesh->areaMask, AreaBit(kDefaultArea));

    EXPECT_FALSE(Mesh()->SamplePosition({1.0f, 0, 0}, 0.0f));  // in the wall
    EXPECT_FALSE(Mesh()->SamplePosition({1.0f, 0, 0}, 1.0f));  // the walkable edge is 1.5 away
    const auto nearWall = Mesh()->SamplePosition({1.0f, 0, 0}, 2.0f);
    ASSERT_TRUE(nearWall);
    // The surface ends one agent radius (0.5) from the wall face, within a voxel.
    EXPECT_NEAR(nearWall->position.x, kWallHalfX + 0.5f, 0.3f);
    // The nearest point has the same z, so the distance is just the difference in x: 2.5 - 1 =
    // 1.5.
    EXPECT_NEAR(nearWall->distance, nearWall->position.x - 1.0f, 1e-3f);
}

TEST(NavMesh, DistanceToClosestEdgeNearAWall) {
    const auto edge = Mesh()->FindClosestEdge({4, 0, 0}, 5.0f);
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge->distance, 4.0f - (kWallHalfX + 0.5f), 0.3f);
    EXPECT_NEAR(edge->position.x, kWallHalfX + 0.5f, 0.3f);
    EXPECT_NEAR(edge->normal.x, 1.0f, 0.05f);  // from the edge towards the point

    const auto open = Mesh()->FindClosestEdge({10, 0, 0}, 2.0f);  // nothing within 2
    ASSERT_TRUE(open);
    // With no edge in range the result is still present and its distance equals the search limit.
    // Callers must compare the distance to learn whether an edge was found; an empty result means
    // the point is off the mesh.
    EXPECT_FLOAT_EQ(open->distance, 2.0f);
    EXPECT_FALSE(Mesh()->FindClosestEdge({0, 0, 0}, 5.0f));  // off the mesh
}

TEST(NavMesh, PathGoesAroundTheWall) {
    const auto path = Mesh()->FindPath({-8, 0, 0}, {8, 0, 0});
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->complete);
    // The start, the end and at least one bend: two corners would be a straight line through the
    // wall.
    ASSERT_GE(path->corners.size(), 3u);
    EXPECT_NEAR(path->corners.front().x, -8.0f, 1e-3f);
    EXPECT_NEAR(path->corners.back().x, 8.0f, 1e-3f);
    for (std::size_t i = 1; i < path->corners.size(); ++i) {
        // Walks along the segment in twentieths, since two corners outside the wall do not prove
        // that the line between them is.
        for (float t = 0; t <= 1.0f; t += 0.05f) {
            const glm::vec3 p = glm::mix(path->corners[i - 1], path->corners[i], t);
            EXPECT_FALSE(InsideWall(p)) << p.x << ", " << p.z;
        }
    }
    // Around either end of the wall: at least twice the hypotenuse to a corner of the wall.
    EXPECT_GT(path->Length(), 2.0f * std::hypot(8.0f - kWallHalfX, kWallHalfZ));
    // The bounds below and above come to about 23.3 and 30.3. The upper one allows for rounding
    // the wall's end at a distance of 0.8, plus the stretch across its width.
    const float edge = 0.5f + 0.3f;  // agent radius plus voxel and simplification slack
    EXPECT_LT(path->Length(),
              2.0f * std::hypot(8.0f - kWallHalfX, kWallHalfZ + edge) + 2 * (kWallHalfX + edge));
    EXPECT_FALSE(Mesh()->FindPath({-8, 0, 0}, {60, 0, 0}));  // the end is off the mesh
}

TEST(NavMesh, AreaCostsSteerPaths) {
    // A costly band across the straight line makes the path walk around it.
    NavMeshLayout layout;
    layout.ground = {Rect(-20, -20, 20, 20)};
    // The band covers z from -20 to 8, which leaves a cheap strip from 8 to 20 along one side.
    layout.areas = {{Rect(-3, -20, 3, 8), 4}};
    // The 6 units straight across the band weigh 300 at this cost, while the detour past its end
    // at z = 8 is only about 27 units long.
    layout.areaCosts[4] = 50.0f;
    const auto built = NavMesh::Build(layout);
    ASSERT_TRUE(built) << built.status.Message();
    const auto path = built.mesh->FindPath({-10, 0, 0}, {10, 0, 0});
    ASSERT_TRUE(path);
    float maxZ = -100;
    for (const glm::vec3& c : path->corners) maxZ = std::max(maxZ, c.z);
    // The path has to turn near z = 8; the half unit is slack for voxel rounding.
    EXPECT_GT(maxZ, 7.5f);
}

TEST(NavMesh, BadLayoutsAreRejectedWithAReason) {
    struct Case {
        const char* name;
        // A plain function pointer, so the edits are lambdas without captures and work only on the
        // layout they are given.
        void (*edit)(NavMeshLayout&);
        // A fragment of the message. Indexes in it count from 0 and include the shared layout's
        // entries: that has one wall and two areas, so an added wall is 1 and an added area is 2.
        const char* expected;
    };
    const Case cases[] = {
        {"no ground", [](NavMeshLayout& l) { l.ground.clear(); }, "no ground polygon"},
        {"concave wall",
         [](NavMeshLayout& l) {
             // The corner (1, 1) lies inside the triangle of the other three and dents the
             // outline.
             l.walls.push_back({{0, 0}, {4, 0}, {1, 1}, {0, 4}});
         },
         "wall 1 is not convex"},
        {"two corners",
         [](NavMeshLayout& l) {
             l.areas.push_back({{{0, 0}, {1, 1}}, 2});
         },
         "area volume 2 has 2 corners"},
        {"area 32", [](NavMeshLayout& l) { l.areas[0].area = 32; }, "area index 32"},
        {"default area", [](NavMeshLayout& l) { l.defaultArea = 40; }, "default area 40"},
        {"cell size", [](NavMeshLayout& l) { l.settings.cellSize = 0.0f; }, "cellSize 0"},
        {"cost", [](NavMeshLayout& l) { l.areaCosts[2] = 0.5f; }, "cost of area 2"},
        {"walled in", [](NavMeshLayout& l) { l.walls.push_back(Rect(-30, -30, 30, 30)); },
         "no walkable surface"},
        {"star wall",  // every corner bends the same way, but the outline winds round twice
         [](NavMeshLayout& l) {
             l.walls.push_back(
                 {{0, 4}, {2.4f, -3.2f}, {-3.8f, 1.2f}, {3.8f, 1.2f}, {-2.4f, -3.2f}});
         },
         "wall 1 crosses itself"},
        {"far corner",  // finite, but no voxel index could hold it
         [](NavMeshLayout& l) {
             l.ground[0][2] = {1e30f, 20};
         },
         "ground polygon 0 has a corner that is not a finite number within"},
        {"NaN corner", [](NavMeshLayout& l) { l.areas[1].polygon[0].x = NAN; },
         "area volume 1 has a corner that is not a finite number"},
        {"collinear area",
         [](NavMeshLayout& l) {
             // Three corners are enough, but all lie on the line x = z, so the polygon encloses
             // nothing.
             l.areas.push_back({{{0, 0}, {1, 1}, {2, 2}}, 2});
         },
         "area volume 2 has no area"},
        {"floor too large for the cell size",
         [](NavMeshLayout& l) { l.ground.push_back(Rect(900000, 900000, 900010, 900010)); },
         "the ground is too large for cell size"},
    };
    for (const Case& c : cases) {
        // A fresh layout for each case, so that one case's damage cannot cause the next one's
        // error.
        NavMeshLayout layout = Layout();
        c.edit(layout);
        const auto built = NavMesh::Build(layout);
        EXPECT_FALSE(built) << c.name;
        EXPECT_NE(built.status.Message().find(c.expected), std::string::npos)
            << c.name << ": " << built.status.Message();
    }
}

TEST(NavMesh, ReportsBuildProgressInOrder) {
    std::vector<float> fractions;
    // The callback takes the fraction and ignores the text. Equal neighbours pass the order check
    // below, so a stage may report the same fraction twice, but the last report must be 1.
    const auto built =
        NavMesh::Build(Layout(), [&](float f, std::string_view) { fractions.push_back(f); });
    ASSERT_TRUE(built);
    ASSERT_GE(fractions.size(), 5u);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
}
