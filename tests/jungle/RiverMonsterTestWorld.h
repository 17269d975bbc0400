// A world with the shared assets installed and helpers to make river monsters the way the match
// does (factory, object template from data/monster) and to run frames.
#pragma once

#include <gtest/gtest.h>

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "content/match/shared_assets.h"
#include "jungle/VYR_RiverMonsterSpawner_Controller.h"
#include "platform/scene/world.h"

namespace vyr_test {

using VYR::Actor::RiverMonster::VYR_RiverMonster_Actor;

class RiverMonsterTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        ASSERT_EQ(VYR::Content::SharedAssets::Install(world, VYR_DATA_DIR), "");
        assets = VYR::Content::SharedAssets::Of(world);
        ASSERT_TRUE(assets->riverMonster.factory);
    }

    /// A monster from the factory at `position`, alive and registered.
    VYR_RiverMonster_Actor& SpawnMonster(glm::vec3 position = glm::vec3(0.0f)) {
        platform::GameObject& at = world.CreateObject("SpawnPoint");
        at.transform().SetPosition(position);
        VYR_RiverMonster_Actor* monster =
            assets->riverMonster.factory->InstantiateRiverMonster(world, at.transform());
        EXPECT_TRUE(monster);
        return *monster;
    }

    /// A spawner object with these times, its monsters standing at `position`.
    VYR::Controllers::RiverMonster::VYR_RiverMonsterSpawner_Controller& MakeSpawner(
        float first, float respawn, glm::vec3 position = glm::vec3(0.0f)) {
        platform::ObjectTemplate t{
            "Spawner", [&](platform::GameObject& o) {
                auto& settings =
                    o.AddComponent<VYR::Actor::RiverMonster::VYR_RiverMonsterSpawner_Actor>();
                settings.TimeBeforeFirstSpawn = first;
                settings.TimeToRespawnAfterDeath = respawn;
                o.AddComponent<VYR::Controllers::RiverMonster::VYR_RiverMonsterSpawner_Controller>()
                    ._factory = assets->riverMonster.factory;
            }};
        return *world.Instantiate(t, position)
                    .GetComponent<
                        VYR::Controllers::RiverMonster::VYR_RiverMonsterSpawner_Controller>();
    }

    /// Runs frames until the world clock reaches `seconds` (within a frame).
    void RunUntil(double seconds) {
        while (world.Time().time + kFrame / 2 < seconds) world.Step(kFrame);
    }
    void Run(double seconds) { RunUntil(world.Time().time + seconds); }
    double Now() const { return world.Time().time; }

    platform::World world;
    VYR::Content::SharedAssets* assets = nullptr;
};

}  // namespace vyr_test
