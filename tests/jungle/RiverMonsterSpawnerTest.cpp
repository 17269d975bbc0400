/*
 * Checks when a spawner makes river monsters and how it follows their deaths. Each test builds a
 * spawner with a first delay and a respawn delay, runs the clock past the due times and reads the
 * current monster from it. Deaths are caused by setting hit points to zero, after which the
 * registry, the log or the number of bodies is checked. A log capture must exist before the deaths
 * it is meant to count.
 */
#include "jungle/RiverMonsterTestWorld.h"
#include "jungle/VYR_RiverMonsterSpawner_Controller.h"
#include "platform/log/log.h"

namespace vyr_test {
namespace {

using Spawner = VYR::Controllers::RiverMonster::VYR_RiverMonsterSpawner_Controller;

class RiverMonsterSpawnerTest : public RiverMonsterTest {};

TEST_F(RiverMonsterSpawnerTest, FirstMonsterAtSixtySecondsAndTheNextOneTwoMinutesAfterADeath) {
    platform::LogCapture log;
    Spawner& spawner = MakeSpawner(60.0f, 120.0f, {5.0f, 0.0f, -3.0f});
    RunUntil(59.9);
    EXPECT_FALSE(spawner.MonsterActor());
    RunUntil(60.05);
    VYR_RiverMonster_Actor* first = spawner.MonsterActor();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsAlive());
    EXPECT_EQ(first->transform().Position(), glm::vec3(5.0f, 0.0f, -3.0f));
    EXPECT_TRUE(assets->targettableMap->IsTarget(first->gameObject()));

    RunUntil(200.0);
    // Changed on the first monster so that the check on the second proves it starts with a state
    // of its own.
    first->AreChainsBroken = true;
    platform::GameObject& body = first->gameObject();
    const std::uint64_t firstBody = body.Id();  // the address may be reused by the next one
    first->SetHitPoint(0);
    // Out of the registry inside the death itself, though the body is still there.
    EXPECT_FALSE(assets->targettableMap->IsTarget(body));
    EXPECT_TRUE(body.ActiveSelf());
    EXPECT_EQ(log.Count(Spawner::kDeathLogLine), 1);

    // The death at 200 plus the 120 s delay makes the next monster due at 320; these two times
    // enclose it.
    RunUntil(319.9);
    EXPECT_FALSE(spawner.MonsterActor());
    RunUntil(320.05);
    VYR_RiverMonster_Actor* second = spawner.MonsterActor();
    ASSERT_TRUE(second);
    EXPECT_NE(second->gameObject().Id(), firstBody);
    EXPECT_FALSE(second->AreChainsBroken);
    EXPECT_EQ(second->HitPoint(), second->MaxHitPoint());
    EXPECT_TRUE(assets->targettableMap->IsTarget(second->gameObject()));
    EXPECT_EQ(log.Count(Spawner::kDeathLogLine), 1);

    second->SetHitPoint(0);
    EXPECT_EQ(log.Count(Spawner::kDeathLogLine), 2);
}

TEST_F(RiverMonsterSpawnerTest, ADeadMonsterIsNotReplacedWhileTheSpawnerIsDisabled) {
    platform::LogCapture log;
    Spawner& spawner = MakeSpawner(0.0f, 1.0f);
    Run(0.1);
    VYR_RiverMonster_Actor* monster = spawner.MonsterActor();
    ASSERT_TRUE(monster);
    spawner.SetEnabled(false);
    monster->SetHitPoint(0);
    // Three times the respawn delay, yet well short of the roughly 7 s after which the body is
    // destroyed, so the pointer compared below is still valid.
    Run(3.0);
    EXPECT_EQ(log.Count(Spawner::kDeathLogLine), 0);
    EXPECT_EQ(spawner.MonsterActor(), monster);
}

TEST_F(RiverMonsterSpawnerTest, AtMostOneMonsterIsAliveWhileTheDeadOneSinks) {
    Spawner& spawner = MakeSpawner(0.0f, 2.0f);
    Run(0.1);
    spawner.MonsterActor()->SetHitPoint(0);
    // Past the 2 s delay but before the first body has finished sinking, so both bodies exist at
    // once.
    Run(2.1);
    ASSERT_TRUE(spawner.MonsterActor());
    int alive = 0, bodies = 0;
    for (auto* m : world.FindComponents<VYR_RiverMonster_Actor>()) {
        ++bodies;
        alive += m->IsAlive() ? 1 : 0;
    }
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(bodies, 2);
}

}  // namespace
}  // namespace vyr_test
