// The end of a match in the play scene: once a nexus falls the match stops for good. The world
// then creates nothing and runs no routines, and the collision world's work stays what it was,
// however long the end screen stays up.
#include "content/play/match_end_panel.h"

#include <gtest/gtest.h>

#include "actors/tower/VYR_Tower_Actor.h"
#include "content/match/game_manager.h"
#include "content/match/shared_assets.h"
#include "content/play/play_scene.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/game_object.h"
#include "projectiles/IProjectile.h"

using namespace VYR::Content;

namespace {

// Frames as long as `vyr play --fixed-delta 0.1` takes them.
constexpr float kFrame = 0.1f;
constexpr int kFramesPerMinute = 600;

struct WorkCounts {
    std::size_t objects = 0;
    std::size_t routines = 0;
    std::size_t colliders = 0;
    std::uint64_t pairTestsLastMinute = 0;
    bool operator==(const WorkCounts&) const = default;
};

std::ostream& operator<<(std::ostream& os, const WorkCounts& c) {
    return os << c.objects << " objects, " << c.routines << " routines, " << c.colliders
              << " colliders, " << c.pairTestsLastMinute << " volume pair tests in the minute";
}

std::size_t Projectiles(const platform::World& world) {
    std::size_t n = 0;
    for (const auto& o : world.Objects())
        if (o->GetComponent<VYR::Actor::Projectile::IProjectile>()) ++n;
    return n;
}

/// Runs a minute of frames and counts what the world holds at its end.
WorkCounts RunMinute(platform::World& world) {
    auto& physics = platform::PhysicsWorld::Of(world);
    const std::uint64_t before = physics.VolumePairTests();
    for (int i = 0; i < kFramesPerMinute; ++i) world.Step(kFrame);
    return {world.Objects().size(), world.Routines().RunningCount(), physics.ColliderCount(),
            physics.VolumePairTests() - before};
}

}  // namespace

TEST(MatchEndPanel, AfterTheEndTheWorldsWorkStaysFlatForTenMinutes) {
    platform::World world;
    PlaySceneOptions options;
    options.match.dataRoot = VYR_DATA_DIR;
    options.match.hero = ::Heroes::Jelina;
    options.match.team = ::Team::HELL;
    options.sparringPartner = true;
    const PlayScene scene = BuildPlayScene(world, options);
    ASSERT_NE(scene.hero, nullptr) << scene.status.Message();
    GameManager* manager = GameManager::Of(world);
    ASSERT_TRUE(manager);

    // Into the match until the lanes fight (ranged minions and towers shoot), then HELL's nexus
    // falls in the middle of it.
    std::size_t shotsSeen = 0;
    for (int i = 0; i < 1500; ++i) {
        world.Step(kFrame);
        shotsSeen += Projectiles(world);
    }
    ASSERT_GT(shotsSeen, 0u) << "the lanes fight when the match ends";
    ASSERT_FALSE(manager->HasEnded());
    auto* nexus = dynamic_cast<VYR::Actors::Tower::VYR_Tower_Actor*>(
        SharedAssets::Of(world)->minions.LaneMap(::Team::HELL)->Nexus());
    ASSERT_TRUE(nexus);
    nexus->SetHitPoint(0);
    world.Step(kFrame);
    ASSERT_TRUE(manager->HasEnded());
    ASSERT_EQ(manager->Winner(), ::Team::HEAVEN);

    // The first minute lets what was under way finish (impact sparks remove themselves); from
    // then on every minute is the same.
    RunMinute(world);
    const WorkCounts settled = RunMinute(world);
    for (int minute = 3; minute <= 10; ++minute)
        EXPECT_EQ(RunMinute(world), settled) << "minute " << minute << " after the end";
}
