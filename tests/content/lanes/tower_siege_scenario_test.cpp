// Headless siege on the jungle map: HEAVEN's Mid waves alone (every other spawner is off),
// helped by a scripted HEAVEN hero, take HELL's three Mid towers in order and then its nexus;
// the match ends once, HEAVEN winning. The towers are weakened in a data root of the test's own
// so the siege takes about a minute of match time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "content/match/game_manager.h"
#include "content/match/match_session.h"
#include "content/match/shared_assets.h"
#include "factories/hero/HeroPlacement.h"
#include "lanes/registry/VYR_Lane_Actor.h"
#include "lanes/waves/VYR_MinionSpawner_Controller.h"
#include "support/temp_dir.h"

namespace vyr_test {
namespace {

namespace fs = std::filesystem;
using namespace VYR::Content;
using VYR::Actor::ITargettable;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Tower::TowerLane;

/// The game's data with the towers' and nexuses' hit points replaced.
void WriteDataRoot(const fs::path& root, int towerHitPoints, int nexusHitPoints) {
    const fs::path data(VYR_DATA_DIR);
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename() != "towers")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    std::ifstream in(data / TowerContent::kFile);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    // The tower record comes first in the file, the nexus record second; whatever the authored
    // values, the numbers after their "maxHitPoint" keys are replaced.
    const std::string key = "\"maxHitPoint\": ";
    std::size_t at = 0;
    for (const int value : {towerHitPoints, nexusHitPoints}) {
        at = s.find(key, at);
        ASSERT_NE(at, std::string::npos) << key;
        at += key.size();
        const std::size_t end = s.find_first_not_of("0123456789", at);
        ASSERT_GT(end, at) << "a number after " << key;
        s.replace(at, end - at, std::to_string(value));
    }
    fs::create_directories(root / "towers");
    std::ofstream(root / TowerContent::kFile) << s;
}

TEST(TowerSiegeScenario, OneLanesWavesAndAHeroTakeTheTowersInOrderThenTheNexus) {
    TempDir dir;
    WriteDataRoot(dir.Path(), 900, 1500);
    platform::World world({.seed = 3});
    MatchOptions options{dir.Path(), ::Heroes::Jelina, ::Team::HEAVEN};
    options.allies.clear();
    const MatchStart start = StartMatch(world, options);
    ASSERT_NE(start.localHero, nullptr) << start.status.Message();
    SharedAssets& assets = *SharedAssets::Of(world);
    ASSERT_EQ(assets.towers.data->tower.damageable.maxHitPoint, 900) << "the weakened data";

    for (auto* spawner : world.FindComponents<VYR::Lanes::VYR_MinionSpawner_Controller>()) {
        const auto* settings = spawner->GetComponent<VYR::Lanes::VYR_MinionSpawner_Actor>();
        ASSERT_TRUE(settings);
        if (settings->MinionTeam != ::Team::HEAVEN || settings->Lane != TowerLane::Mid)
            spawner->SetEnabled(false);
    }
    auto* manager = GameManager::Of(world);
    ASSERT_TRUE(manager);
    int raised = 0;
    ::Team winner = ::Team::NEUTRAL;
    auto sub = manager->gameEnded.Subscribe([&](::Team w, double) {
        ++raised;
        winner = w;
    });

    auto& hero = *start.localHero->GetComponent<VYR_Hero_Actor>();
    hero.SetMaxHitPoint(1'000'000);  // it stands under the towers all along
    hero.SetHitPoint(1'000'000);
    const std::int32_t goldBefore = hero.CurrentGold();
    auto* attack = hero.AutoAttacks().front().Get();
    ASSERT_TRUE(attack);
    attack->SetIsInitialized(true);

    constexpr float kFrame = 1.0f / 30.0f;
    world.Step(kFrame);  // the tower and nexus spawners place theirs
    const auto hellLanes = assets.minions.LaneMap(::Team::HELL);
    const auto* lane = hellLanes->LaneOf(TowerLane::Mid);
    ASSERT_TRUE(lane);
    std::vector<ITargettable*> order;  // the objectives the hero was sent to, in turn
    for (const auto& t : lane->Towers) order.push_back(t.Get());
    ASSERT_EQ(order.size(), 3u);
    order.push_back(hellLanes->Nexus());
    ASSERT_TRUE(order.back());

    std::vector<ITargettable*> fallen;
    ITargettable* current = nullptr;
    for (int frame = 0; frame < 30 * 240 && !manager->HasEnded(); ++frame) {
        world.Step(kFrame);
        for (ITargettable* t : order)
            if (!t->IsAlive() && std::find(fallen.begin(), fallen.end(), t) == fallen.end())
                fallen.push_back(t);
        // Stand in front of whatever HELL's Mid offers now, on HEAVEN's side, and swing.
        ITargettable* front =
            assets.minions.EnemyLaneMap(::Team::HEAVEN)->GetActiveTower(TowerLane::Mid);
        if (front && front != current) {
            current = front;
            const glm::vec2 at = front->Position() + glm::normalize(glm::vec2(1.0f)) * 5.0f;
            VYR::Actor::Hero::Placement::TeleportCharacter(hero, {at.x, 0.0f, at.y});
        }
        if (!attack->IsRunning() && !attack->IsOnCooldown()) attack->SetIsLaunched(true);
    }
    ASSERT_TRUE(manager->HasEnded()) << "fallen: " << fallen.size();
    EXPECT_EQ(fallen, order) << "T1, T2, T3 and then the nexus";
    world.Step(kFrame);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(winner, ::Team::HEAVEN);
    EXPECT_GE(hero.CurrentGold(), goldBefore + assets.towers.data->tower.GoldOnDeath)
        << "its shot took the first tower: the payout is the killer's";
    for (TowerLane other : {TowerLane::Top, TowerLane::Bot})
        EXPECT_EQ(hellLanes->LaneOf(other)->Towers.size(), 3u) << "only Mid was attacked";
}

}  // namespace
}  // namespace vyr_test
