// The combat tests' world with the shared assets installed, and helpers to make river monsters
// the way the match does (factory, object template from data/monster).
#pragma once

#include <gtest/gtest.h>

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "combat/CombatTestSupport.h"
#include "content/match/shared_assets.h"
#include "jungle/VYR_RiverMonsterSpawner_Controller.h"

namespace vyr_test {

using VYR::Actor::RiverMonster::VYR_RiverMonster_Actor;

class RiverMonsterTest : public CombatTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(VYR::Content::SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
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

    VYR::Content::SharedAssets* assets = nullptr;
};

}  // namespace vyr_test
