/*
 * Builds worlds from a small map file and checks that the objects in them agree with the layout
 * they came from. Each test loads the layout, requires that to succeed, then hands it to BuildMap
 * with an empty world. Objects are looked up by name through the world and, in the first test,
 * also by handle through the returned scene; both ways must lead to the same object. The walls are
 * checked by casting a ray at one.
 */
#include "content/map/map_builder.h"

#include <gtest/gtest.h>

#include "content/map/map_geometry.h"
#include "content/map/map_loader.h"
#include "content/map/map_marker.h"
#include "core/constants/VYR_PhysicsLayers.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"

using namespace VYR::Content;
using platform::GameObject;

TEST(MapBuilder, CreatesNamedObjectsAndTheNavmesh) {
    const MapLoadResult r = LoadMapLayout(std::string(VYR_TEST_DATA_DIR) + "/maps/small_map.json");
    ASSERT_TRUE(r) << r.status.Message();
    platform::World world;
    const MapBuildResult built = BuildMap(world, r.layout);
    ASSERT_TRUE(built) << built.status.Message();
    // This is a reference into the build result, so built has to stay alive for as long as scene
    // is read.
    const MapScene& scene = *built.scene;

    auto* nav = world.GetService<platform::Navigation>();
    ASSERT_TRUE(nav);
    // Comparing addresses shows that the service runs on the scene's own mesh and not on an equal
    // copy.
    EXPECT_EQ(nav->Mesh(), scene.navMesh.get());
    EXPECT_EQ(nav->Capacity(), CrowdCapacity(r.layout->navigation));  // sized by the map
    GameObject* root = world.Find("Map");
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->GetComponent<MapGeometry>());
    EXPECT_EQ(&root->GetComponent<MapGeometry>()->Layout(), r.layout.get());

    GameObject* rock = world.Find("Rock");
    ASSERT_TRUE(rock && rock->GetComponent<MapWallBox>());
    EXPECT_EQ(rock->GetComponent<MapWallBox>()->Size(), glm::vec3(4, 3, 4));
    // The position is the middle of the box, so a rock 3 high that stands on the ground at 0 has y
    // = 1.5.
    EXPECT_EQ(rock->transform().Position(), glm::vec3(-8, 1.5f, 8));

    GameObject* t1 = world.Find("HELL_Top_T1");
    ASSERT_TRUE(t1);
    EXPECT_EQ(t1, scene.teams[kHell].towers[0][0].Get());
    EXPECT_EQ(t1->transform().Position(), glm::vec3(-20, 0, 4));
    EXPECT_EQ(t1->transform().Parent()->gameObject().Name(), "HELL_Top");
    const MapMarker* marker = t1->GetComponent<MapMarker>();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->Kind(), MapMarkerKind::Tower);
    EXPECT_EQ(marker->Team(), int(kHell));
    EXPECT_EQ(marker->Lane(), 0);
    EXPECT_EQ(marker->Index(), 0);

    // Minion spawn points carry the lane words, under each team's own parent.
    for (std::size_t team = 0; team < 2; ++team)
        for (std::size_t lane = 0; lane < 3; ++lane) {
            GameObject* spawn = scene.teams[team].minionSpawns[lane].Get();
            ASSERT_TRUE(spawn);
            EXPECT_EQ(spawn->Name(), kMinionSpawnNames[lane]);
            EXPECT_EQ(spawn->transform().Parent()->gameObject().Name(),
                      std::string(kTeamNames[team]) + "_MinionSpawns");
        }
    EXPECT_EQ(scene.teams[kHeaven].heroSpawns.size(), 5u);
    EXPECT_EQ(world.Find("HEAVEN_HeroSpawn_4"), scene.teams[kHeaven].heroSpawns[4].Get());
    EXPECT_EQ(world.Find("HEAVEN_Nexus")->transform().Position(), glm::vec3(24, 0, 24));
    ASSERT_TRUE(scene.riverMonsterSpawn);
    // The x part of the facing is sin(135 degrees), about 0.707, which just clears the bound.
    EXPECT_GT(scene.riverMonsterSpawn->transform().Forward().x, 0.7f);  // yaw 135 faces (+x, -z)
}

TEST(MapBuilder, WallsAreSolidBoxesOnTheWallLayerThatCastsStopAt) {
    const MapLoadResult r = LoadMapLayout(std::string(VYR_TEST_DATA_DIR) + "/maps/small_map.json");
    ASSERT_TRUE(r) << r.status.Message();
    platform::World world;
    // The returned scene is dropped at once, so the rest of the test relies on the world alone to
    // hold the objects.
    ASSERT_TRUE(BuildMap(world, r.layout));

    GameObject* rock = world.Find("Rock");
    ASSERT_TRUE(rock);
    const auto* box = rock->GetComponent<platform::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_EQ(rock->Layer(), VYR::VYR_PhysicsLayers::Wall);
    EXPECT_EQ(box->Size(), rock->GetComponent<MapWallBox>()->Size());

    // The rock is 4 x 4 around (-8, 8): a ray along +x at its z meets its face at x = -10.
    auto& physics = platform::PhysicsWorld::Of(world);
    // This test never steps the world, so the transforms are handed to physics explicitly before
    // the ray is cast.
    physics.SyncTransforms();
    const platform::LayerMask walls = platform::LayerBit(VYR::VYR_PhysicsLayers::Wall);
    const auto hit = physics.Raycast({-20.0f, 1.0f, 8.0f}, {1, 0, 0}, 30.0f, walls);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), rock);
    EXPECT_NEAR(hit->distance, 10.0f, 1e-4f);
    // The same ray with the mask inverted must miss, which ties the hit above to the rock's layer.
    EXPECT_FALSE(physics.Raycast({-20.0f, 1.0f, 8.0f}, {1, 0, 0}, 30.0f, ~walls));
}
