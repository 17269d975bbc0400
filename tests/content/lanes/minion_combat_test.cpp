// Minions in the match's combat: a hero that kills a minion is credited and paid its gold and
// experience; a minion that kills a hero is the hero's killer.
#include <gtest/gtest.h>

#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/minion/VYR_Minion_Actor.h"
#include "content/heroes/hero_templates.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "platform/scenes/scene_manager.h"

namespace vyr_test {
namespace {

using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Actor::Minion::EMinionType;
using VYR::Actor::Minion::VYR_Minion_Actor;
using namespace VYR::Content;

// Each test gets a fresh world with the match logic scene loaded, one AI-controlled Adae and one
// enemy melee minion. The tests apply damage directly through the dealers, without stepping the
// world.
class MinionCombat : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
        assets = SharedAssets::Of(world);
        RegisterMatchScene(platform::SceneManager::Of(world));
        ASSERT_GE(platform::SceneManager::Of(world).Load(kMatchLogicScene), 0);
        // The local side is chosen before the hero is instantiated; the minion below is given HELL
        // explicitly.
        assets->loadingData->SelectedTeam = Team::HEAVEN;
        hero = world
                   .Instantiate(HeroObjectTemplate(*assets, Heroes::Adae, HeroControl::AI),
                                glm::vec3(0.0f))
                   .GetComponent<VYR_Hero_Actor>();
        ASSERT_NE(hero, nullptr);
        minion = assets->minions.factory->InstantiateMinion(
            world, hero->Transform().Position() + glm::vec3(1, 0, 0), nullptr,
            VYR::Tower::TowerLane::Mid, 0.0f, EMinionType::MELEE, Team::HELL);
        ASSERT_NE(minion, nullptr);
    }
    platform::World world;
    // These three are plain pointers to things found or made through the world above, so they must
    // not be used after it is gone.
    SharedAssets* assets = nullptr;
    VYR_Hero_Actor* hero = nullptr;
    VYR_Minion_Actor* minion = nullptr;
};

TEST_F(MinionCombat, AHeroKillingAMinionIsCreditedAndPaid) {
    // Read before the first hit, so that the payout can be checked as an exact difference.
    const int gold = hero->CurrentGold();
    const auto dealer = assets->damageDealers->ForUnit("Adae");
    // The cap turns damage that never kills into a failed assertion below instead of an endless
    // loop.
    for (int hit = 0; hit < 100 && minion->IsAlive(); ++hit) dealer->ApplyDamage(hero, minion);
    ASSERT_FALSE(minion->IsAlive());
    EXPECT_EQ(hero->LastEnemyKilled(), minion);
    EXPECT_EQ(hero->MinionKills(), 1);
    EXPECT_EQ(hero->CurrentGold(), gold + minion->GoldOnDeath());
    EXPECT_GT(hero->Experience(), 0) << "the minion's experience went to its killer";
}

TEST_F(MinionCombat, AMinionKillingAHeroIsItsKiller) {
    const auto dealer = assets->damageDealers->ForUnit("MeleeMinion");
    // The hero gets a higher cap than the minion did, 1000 hits instead of 100, for the same
    // reason.
    for (int hit = 0; hit < 1000 && hero->IsAlive(); ++hit) dealer->ApplyDamage(minion, hero);
    ASSERT_FALSE(hero->IsAlive());
    EXPECT_EQ(hero->LastAttacker(), minion);
    EXPECT_EQ(hero->Deaths(), 1);
}

}  // namespace
}  // namespace vyr_test
