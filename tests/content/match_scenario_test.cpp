// Headless scenarios on the real match logic scene and data: the local player's hero is spawned
// the way the match loader does it, through the scene's hero spawner.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "actors/hero/VYR_AI_Hero_Actor.h"
#include "actors/hero/VYR_AI_Hero_Jelina_Actor.h"
#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "content/heroes/hero_templates.h"
#include "content/match/match_scene.h"
#include "content/match/match_session.h"
#include "content/match/shared_assets.h"
#include "core/TestFighter.h"
#include "core/types/EnumNames.h"
#include "factories/hero/VYR_HeroSpawner_Controller.h"
#include "factories/spawning/VYR_HeroSpawnPosition_Controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scenes/scene_manager.h"
#include "support/temp_dir.h"

using namespace VYR::Content;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Spawning::VYR_HeroSpawner_Controller;
using VYR::Spawning::VYR_HeroSpawnPosition_Controller;

namespace {

// Googletest builds a new fixture for each TEST_F, so every test begins with its own world, assets
// installed and scene registered but not yet loaded. A test calls LoadMatch before it asks for the
// spawner or the points.
class MatchScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        // The message is compared instead of a plain success flag, so a failed install prints its
        // reason. A fatal failure here also keeps the test body from running with a null `assets`.
        ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
        assets = SharedAssets::Of(world);
        RegisterMatchScene(platform::SceneManager::Of(world));
    }
    // The ASSERT leaves only this helper, not the calling test: after a failed load the test still
    // runs on and reports its own failures too.
    void LoadMatch() { ASSERT_GE(platform::SceneManager::Of(world).Load(kMatchLogicScene), 0); }
    // Needs a loaded match, since the scene brings the spawner. EXPECT is used because the ASSERT
    // macros return without a value and so cannot stand in a function that returns a reference.
    VYR_HeroSpawner_Controller& Spawner() {
        auto spawners = world.FindComponents<VYR_HeroSpawner_Controller>();
        EXPECT_EQ(spawners.size(), 1u);
        return *spawners.front();
    }
    /// The i-th authored point of a side.
    glm::vec3 AuthoredPoint(Team team, int i) const {
        // The count drops only on points of the wanted team, because && skips `i--` for the
        // others. With i = 1 the team's first point compares 1 and leaves 0, and its second
        // compares 0 and is returned.
        for (const HeroSpawnPointPlacement& p :
             HeroSpawnPointPlacements(*SharedAssets::Of(world)->map))
            if (p.team == team && i-- == 0) return p.position;
        // Marks the test failed but still has to return something, hence the zero vector after it.
        ADD_FAILURE() << "no such point";
        return {};
    }
    // Looks a point up by exact coordinates, which works as long as the controller keeps the
    // authored position unchanged. Gives null when no point stands there.
    VYR_HeroSpawnPosition_Controller* PointAt(const glm::vec3& position) {
        for (auto* p : world.FindComponents<VYR_HeroSpawnPosition_Controller>())
            if (p->SpawnPosition().Position == position) return p;
        return nullptr;
    }

    platform::World world;
    SharedAssets* assets = nullptr;
};

TEST_F(MatchScenario, SceneHoldsFivePointsPerSideASpawnerAndAnEmptyRegistry) {
    LoadMatch();
    // A lower bound: the map may gain points without breaking the test, but each side needs at
    // least five.
    EXPECT_GE(assets->heroSpawnPositions->HumanSpawnPositions().size(), 5u);
    EXPECT_GE(assets->heroSpawnPositions->EvilSpawnPositions().size(), 5u);
    EXPECT_EQ(Spawner().heroTemplates.size(), 2u);
    EXPECT_EQ(assets->targettableMap->Count(), 0u);
}

// All four pairs of hero and team run in the same world, so the later passes also check that
// loading again leaves nothing over from the match before.
TEST_F(MatchScenario, SpawnsTheLocalPlayersHeroForEveryHeroAndTeam) {
    for (Heroes hero : {Heroes::Adae, Heroes::Jelina}) {
        for (Team team : {Team::HEAVEN, Team::HELL}) {
            // Adds the hero and the team to each failure message of this pass, which would
            // otherwise not tell which of the four failed.
            SCOPED_TRACE(std::string(VYR::ToString(hero)) + " for " +
                         std::string(VYR::ToString(team)));
            LoadMatch();  // a fresh match: the previous one's objects and entries are gone
            // Spawn takes no arguments, so the hero and the team must be in the loading data
            // before it is called.
            assets->loadingData->SelectedHero = hero;
            if (team == Team::HEAVEN)
                assets->loadingData->SetHumanTeam();
            else
                assets->loadingData->SetEvilTeam();
            // Counts the announcements instead of noting that one came, so a second one would fail
            // too. It is declared before the subscription that refers to it and therefore outlives
            // it.
            int announced = 0;
            auto sub = assets->loadingData->OnHeroLoaded().Subscribe([&] { ++announced; });

            platform::GameObject* object = Spawner().Spawn();
            ASSERT_NE(object, nullptr);
            auto* model = object->GetComponent<VYR_Hero_Actor>();
            ASSERT_NE(model, nullptr);

            // Loading data.
            EXPECT_EQ(announced, 1);
            EXPECT_EQ(assets->loadingData->LocalPlayer(), object);
            EXPECT_EQ(assets->loadingData->LocalPlayerActor(), model);
            // The player's variant of the chosen hero, initialized for the chosen team.
            EXPECT_EQ(object->Name(), HeroTemplateName(hero, HeroControl::Player));
            EXPECT_EQ(object->Tag(), "Player");
            EXPECT_FALSE(model->AI());
            // Compares two truth values: the Jelina component must be there for Jelina and must be
            // missing for Adae.
            EXPECT_EQ(object->GetComponent<VYR::Actor::Hero::VYR_Hero_Jelina_Actor>() != nullptr,
                      hero == Heroes::Jelina);
            EXPECT_EQ(model->ActorName(), VYR::ToString(hero));
            EXPECT_EQ(model->Team(), team);
            EXPECT_TRUE(model->IsAlive());
            EXPECT_TRUE(model->IsFullHealth());
            // The expected values come from the hero's own data, so rebalancing a hero does not
            // break the test.
            EXPECT_EQ(model->MaxHitPoint(),
                      assets->Hero(hero).data->DamageableTemplate.MaxHitPoint);
            EXPECT_FLOAT_EQ(model->Speed(), assets->Hero(hero).object->Speed);
            // Registry entry.
            EXPECT_EQ(assets->targettableMap->GetTargettable(*object), model);
            // One on every pass, also after earlier heroes were registered: an entry left by the
            // previous match would make it two.
            EXPECT_EQ(assets->targettableMap->Count(), 1u);
            // The side's first spawn point, now held by the hero.
            const glm::vec3 first = AuthoredPoint(team, 0);
            const glm::vec3 at = object->transform().Position();  // on the navmesh surface
            // Only x and z are compared, because the navmesh and not the authored point decides
            // the height.
            EXPECT_NEAR(at.x, first.x, 1e-4f);
            EXPECT_NEAR(at.z, first.z, 1e-4f);
            VYR_HeroSpawnPosition_Controller* point = PointAt(first);
            ASSERT_NE(point, nullptr);
            EXPECT_TRUE(point->SpawnPosition().IsUsed());
            // The point must name this very hero as its user; being marked as used would not show
            // who holds it.
            EXPECT_EQ(point->SpawnPosition().User(), &object->transform());
        }
    }
}

TEST_F(MatchScenario, AIHeroesTakeTheNextPointsAndThePlayersPointFreesWhenItWalksOff) {
    LoadMatch();
    assets->loadingData->SelectedHero = Heroes::Adae;
    assets->loadingData->SetEvilTeam();
    platform::GameObject* player = Spawner().Spawn();
    ASSERT_NE(player, nullptr);
    // The ally is given an empty pose, yet is expected at HELL's second point: index 0 is already
    // held by the player, so the next free one is index 1.
    platform::GameObject& ally =
        world.Instantiate(HeroObjectTemplate(*assets, Heroes::Jelina, HeroControl::AI), {});
    auto* allyModel = ally.GetComponent<VYR::Actor::Hero::VYR_AI_Hero_Jelina_Actor>();
    ASSERT_NE(allyModel, nullptr);
    EXPECT_TRUE(allyModel->AI());
    EXPECT_NE(ally.GetComponent<ILaneNPC>(), nullptr);
    // This distance includes the height, unlike the check by x and z for the player's hero, so the
    // tolerance is wider.
    EXPECT_NEAR(glm::distance(ally.transform().Position(), AuthoredPoint(Team::HELL, 1)), 0.0f,
                0.2f);
    EXPECT_EQ(assets->targettableMap->Count(), 2u);

    player->GetComponent<platform::NavAgent>()->Move({0, 0, 3});  // off its point
    // The release is looked for after a second and a half of world time, not straight after the
    // move. The ally has not moved, so its point must stay taken.
    world.Advance(1.5);
    EXPECT_FALSE(PointAt(AuthoredPoint(Team::HELL, 0))->SpawnPosition().IsUsed());
    EXPECT_TRUE(PointAt(AuthoredPoint(Team::HELL, 1))->SpawnPosition().IsUsed());
}

TEST_F(MatchScenario, StartingAMatchClearsEntriesOfThePreviousOne) {
    platform::GameObject& survivor = world.CreateObject("kept unit");
    // Without this the load would destroy the unit, and the test could not tell a cleared registry
    // from an entry that went away with its object.
    platform::SceneManager::KeepAcrossLoads(survivor);
    auto& unit = survivor.AddComponent<vyr_test::TestFighter>();
    assets->targettableMap->AddTarget(survivor, &unit);
    LoadMatch();
    EXPECT_FALSE(assets->targettableMap->IsTarget(survivor));
}

// Uses a second world in which only the scene is registered, because the fixture's own world
// already has its assets.
TEST_F(MatchScenario, NoSharedAssetsMeansAnEmptySceneAndAnError) {
    platform::World bare;
    RegisterMatchScene(platform::SceneManager::Of(bare));
    // Must exist before Load, since the message is logged while the scene is being built.
    platform::LogCapture log;
    platform::SceneManager::Of(bare).Load(kMatchLogicScene);
    EXPECT_TRUE(log.Contains("shared assets are not installed"));
    EXPECT_TRUE(bare.FindComponents<VYR_HeroSpawner_Controller>().empty());
}

}  // namespace

// A map that loads but cannot be built: the match's start error is the real cause, with the
// file and the field, not the missing spawner that follows from it.
TEST(MatchStart, AMapThatCannotBeBuiltIsTheStartError) {
    // Each pair is a broken map and the error expected for it: the path of the field inside the
    // JSON, then the reason.
    const std::pair<const char*, const char*> cases[] = {
        {"bad_spawn_off_navmesh.json", "/teams/HELL/heroSpawns/0: not on the walkable ground"},
        {"bad_navmesh_too_large.json", "/navigation: the ground is too large for cell size"},
    };
    for (const auto& [fixture, expected] : cases) {
        // Each case works on its own copy of the data, so replacing the map touches neither the
        // real data nor the other case.
        TempDir root;
        std::filesystem::copy(VYR_DATA_DIR, root.Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path map = root.Path() / "maps" / "jungle.json";
        // The copied data already has a map under this name, and without the overwrite option
        // copy_file would throw.
        std::filesystem::copy_file(std::string(VYR_TEST_DATA_DIR) + "/maps/" + fixture, map,
                                   std::filesystem::copy_options::overwrite_existing);
        platform::World world;
        const MatchStart start = StartMatch(world, {.dataRoot = root.Path()});
        EXPECT_EQ(start.localHero, nullptr) << fixture;
        // The full path of the map, a colon and the field's error must stand together somewhere in
        // the message, for instance "jungle.json: /navigation: the ground is too large for cell
        // size" at the end of the path.
        EXPECT_NE(start.status.Message().find(map.string() + ": " + expected), std::string::npos)
            << start.status.Message();
        EXPECT_EQ(start.status.Message().find("hero spawner"), std::string::npos)
            << start.status.Message();
        // Tests for emptiness first, because back() on an empty string is undefined. The message
        // must not end in a line break.
        EXPECT_TRUE(!start.status.Message().empty() && start.status.Message().back() == '\n')
            << start.status.Message();
    }
}
