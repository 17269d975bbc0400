// The river monster in the real match: its spawner at the map's marker with the authored times,
// and the play scene's key that hurts it.
#include <gtest/gtest.h>

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "content/match/match_session.h"
#include "content/match/shared_assets.h"
#include "content/monster/monster_scene.h"
#include "content/play/river_monster_key.h"
#include "jungle/VYR_RiverMonsterSpawner_Controller.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"

namespace {

using namespace VYR::Content;
using VYR::Actor::RiverMonster::VYR_RiverMonster_Actor;
using VYR::Controllers::RiverMonster::VYR_RiverMonsterSpawner_Controller;

// Starts the full match for each test and finds the spawner by its object name, so a missing or
// renamed marker object fails in SetUp and not in the middle of a test.
class RiverMonsterCamp : public ::testing::Test {
  protected:
    void SetUp() override {
        const MatchStart start = StartMatch(world, {VYR_DATA_DIR, ::Heroes::Adae, ::Team::HEAVEN});
        ASSERT_TRUE(start.localHero) << start.status.Message();
        hero = start.localHero;
        platform::GameObject* object = world.Find(kRiverMonsterSpawnerName);
        ASSERT_TRUE(object);
        spawner = object->GetComponent<VYR_RiverMonsterSpawner_Controller>();
        ASSERT_TRUE(spawner);
    }
    // The target is an absolute match time, so a time already passed runs no frames. Half a frame
    // of slack absorbs the rounding of summed steps: for 0.05 s it stops after three frames, even
    // if they add up to slightly less.
    void RunUntil(double seconds) {
        while (world.Time().time + kFrame / 2 < seconds) world.Step(kFrame);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    platform::World world;
    platform::GameObject* hero = nullptr;
    VYR_RiverMonsterSpawner_Controller* spawner = nullptr;
};

TEST_F(RiverMonsterCamp, TheFirstMonsterRisesInThePitAMinuteIn) {
    const auto& pit = SharedAssets::Of(world)->map->riverMonster;
    RunUntil(59.9);
    // Still a tenth of a second before the minute, so a monster that came early would be caught.
    EXPECT_FALSE(spawner->MonsterActor());
    RunUntil(60.05);
    VYR_RiverMonster_Actor* monster = spawner->MonsterActor();
    ASSERT_TRUE(monster);
    EXPECT_NEAR(monster->Position().x, pit.position.x, 1e-4f);
    EXPECT_NEAR(monster->Position().y, pit.position.y, 1e-4f);
    const glm::vec3 facing = platform::YawRotation(pit.yawDegrees) * glm::vec3(0, 0, 1);
    // Both directions have length one, so a dot product of 1 means that they are the same.
    EXPECT_NEAR(glm::dot(monster->transform().Forward(), facing), 1.0f, 1e-4f);
    EXPECT_TRUE(SharedAssets::Of(world)->targettableMap->IsTarget(monster->gameObject()));
}

TEST_F(RiverMonsterCamp, TheKeyHurtsTheMonsterAsABlowOfTheHeroUntilItDies) {
    auto* existing = world.GetService<platform::InputSystem>();
    // Uses the world's input system if the match already has one and adds it only otherwise, so
    // the key reads the same system that the test writes to.
    auto& input = existing ? *existing : world.AddService<platform::InputSystem>();
    auto& key = world.CreateObject("Key").AddComponent<RiverMonsterKey>();
    key.hero = platform::Ref<platform::GameObject>(hero);
    EXPECT_FALSE(key.Strike()) << "no monster yet";
    RunUntil(60.1);
    VYR_RiverMonster_Actor* monster = spawner->MonsterActor();
    ASSERT_TRUE(monster);

    platform::LogCapture log;
    for (int press = 1; press <= 4; ++press) {
        // A tap shorter than a frame still counts.
        input.WriteButton(kRiverMonsterKey, true);
        input.WriteButton(kRiverMonsterKey, false);
        world.Step(kFrame);
        // Each press takes a quarter of the full health: with 1000 points the monster is left with
        // 750, 500, 250 and 0.
        EXPECT_EQ(monster->HitPoint(), monster->MaxHitPoint() - press * monster->MaxHitPoint() / 4)
            << "press " << press;
        // Every blow it survives must put the monster into combat; the fourth kills it, so its
        // state is not asked for then.
        EXPECT_TRUE(monster->IsInCombat() || press == 4);
    }
    EXPECT_FALSE(monster->IsAlive());
    // The blow counts as the hero's own, so the monster names the hero's fighter as its last
    // attacker.
    EXPECT_EQ(monster->LastAttacker(), hero->GetComponent<VYR::Actor::IFighter>());
    EXPECT_EQ(log.Count(VYR_RiverMonsterSpawner_Controller::kDeathLogLine), 1);
}

}  // namespace
