/*
 * Checks how the loading data and the hero spawner cooperate: the spawner picks a template by the
 * selected hero's name, instantiates it and records the new object in the shared loading data,
 * which then notifies its subscribers. The loading data's defaults, team setters and handling of a
 * destroyed or unsuitable player are tested without a spawner. The last test covers an entry point
 * that empties a target registry as it is created. No world or data object is shared between
 * tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/TestFighter.h"
#include "factories/entry_points/VYR_Mono_TargetsEntryPoint.h"
#include "factories/hero/SO_LoadingData.h"
#include "factories/hero/VYR_HeroSpawner_Controller.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "support/expect_assert.h"

using VYR::SO_LoadingData;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Spawning::VYR_HeroSpawner_Controller;

namespace {

// The setup callback adds just the hero actor, which is the one component SaveLocalPlayer needs to
// accept the object.
platform::ObjectTemplate ModelOnly(const char* name) {
    return {name, [](platform::GameObject& o) { o.AddComponent<VYR_Hero_Actor>(); }};
}

TEST(LoadingData, TeamOperationsAndDefaults) {
    SO_LoadingData data;
    EXPECT_EQ(data.AIAdaeLane, AILane::Mid);
    EXPECT_EQ(data.AIJelinaLane, AILane::Mid);
    EXPECT_TRUE(data.allyHeroes.empty());
    EXPECT_EQ(data.LocalPlayer(), nullptr);
    data.SetEvilTeam();
    EXPECT_EQ(data.SelectedTeam, Team::HELL);
    data.SetHumanTeam();
    EXPECT_EQ(data.SelectedTeam, Team::HEAVEN);
}

TEST(LoadingData, SavingTheLocalPlayerRecordsItThenAnnouncesIt) {
    platform::World world;
    SO_LoadingData data;
    platform::GameObject& object = world.Instantiate(ModelOnly("Hero_Adae"), glm::vec3(0.0f));
    int announced = 0;
    auto sub = data.OnHeroLoaded().Subscribe([&] {
        ++announced;
        EXPECT_EQ(data.LocalPlayer(), &object);  // already recorded when listeners run
        EXPECT_EQ(data.LocalPlayerActor(), object.GetComponent<VYR_Hero_Actor>());
    });
    data.SaveLocalPlayer(object);
    EXPECT_EQ(announced, 1);

    world.Destroy(object);
    // The null checks wait for one frame, so nothing is claimed about the moment right after
    // Destroy. The reference `object` must not be used from here on.
    world.Step(1.0f / 60);
    EXPECT_EQ(data.LocalPlayer(), nullptr);
    EXPECT_EQ(data.LocalPlayerActor(), nullptr);
}

TEST(LoadingDataDeathTest, AnObjectWithoutAHeroModelIsACallerMistake) {
    platform::World world;
    SO_LoadingData data;
    int announced = 0;
    auto sub = data.OnHeroLoaded().Subscribe([&] { ++announced; });
    platform::GameObject& crate = world.CreateObject("crate");
    // The expected text quotes the object's own name, so the message tells which object was passed
    // in.
    EXPECT_ASSERTS(data.SaveLocalPlayer(crate), "\"crate\" has no hero model");
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(data.LocalPlayer(), nullptr);
}

class SpawnerTest : public ::testing::Test {
  protected:
    VYR_HeroSpawner_Controller& Spawner(std::vector<platform::ObjectTemplate> heroes) {
        auto& spawner = world.CreateObject("spawner").AddComponent<VYR_HeroSpawner_Controller>();
        spawner.heroTemplates = std::move(heroes);
        spawner._loadingData = data;
        return spawner;
    }
    platform::World world;
    std::shared_ptr<SO_LoadingData> data = std::make_shared<SO_LoadingData>();
};

TEST_F(SpawnerTest, TakesTheFirstTemplateContainingTheSelectedHerosName) {
    // Both the second and third names contain "Jelina", so list order decides and Hero_Jelina
    // wins. Matching only the start of the name would pick Jelina_Old instead.
    auto& spawner =
        Spawner({ModelOnly("Hero_Adae"), ModelOnly("Hero_Jelina"), ModelOnly("Jelina_Old")});
    data->SelectedHero = Heroes::Jelina;
    platform::GameObject* hero = spawner.Spawn();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Name(), "Hero_Jelina");
    EXPECT_EQ(data->LocalPlayer(), hero);
}

TEST_F(SpawnerTest, NoMatchingTemplateSpawnsNothingAndRecordsNoPlayer) {
    auto& spawner = Spawner({ModelOnly("Hero_Adae")});
    data->SelectedHero = Heroes::Jelina;
    // Counted after the spawner's own object exists, so an equal count later proves that Spawn
    // created nothing.
    const std::size_t before = world.Objects().size();
    platform::LogCapture log;
    EXPECT_EQ(spawner.Spawn(), nullptr);
    EXPECT_EQ(world.Objects().size(), before);
    EXPECT_EQ(data->LocalPlayer(), nullptr);
    EXPECT_TRUE(log.Contains("no hero template matches \"Jelina\""));
}

TEST(TargetsEntryPoint, ClearsTheRegistryWhenCreated) {
    platform::World world;
    auto map = std::make_shared<VYR::Maps::VYR_SO_Targettable_Map>();
    auto& stale = world.CreateObject("stale").AddComponent<vyr_test::TestFighter>();
    // Registered by hand so that the registry has an entry to lose.
    map->AddTarget(stale.gameObject(), &stale);
    world.Instantiate(
        {"entry",
         [map](platform::GameObject& o) {
             // The map is assigned inside the setup callback, so the component already has it
             // while Instantiate is still creating the object.
             o.AddComponent<VYR::EntryPoints::VYR_Mono_TargetsEntryPoint>()._targetMap = map;
         }},
        glm::vec3(0.0f));
    EXPECT_FALSE(map->IsTarget(stale.gameObject()));
}

}  // namespace
