// Wave spawning: the schedule f + k·(n·s + w) + i·s and each new minion's first target.
#include <gtest/gtest.h>

#include <vector>

#include "MinionTestWorld.h"
#include "lanes/waves/VYR_MinionSpawner_Controller.h"

namespace vyr_test {
namespace {

using VYR::Lanes::VYR_MinionSpawner_Actor;
using VYR::Lanes::VYR_MinionSpawner_Controller;
using VYR::Lanes::VYR_SO_MinionWaveSettings;

// Runs the wave spawner in a stepped world and watches its child objects to learn when each minion
// appears, of what kind and with which target. MakeSpawner fills in the settings, enemy lane map,
// team and factory while the object is inactive, so all of them are in place when it goes live.
// Spawned lists the minions in child order, and the tests read that order as the order of
// spawning.
class MinionSpawner : public MinionWorldTest {
  protected:
    // Taken by value, so the caller's settings stay intact; the schedule test compares its own
    // copy with the result at the end.
    VYR_MinionSpawner_Controller& MakeSpawner(VYR_SO_MinionWaveSettings settings) {
        platform::GameObject& o = world.CreateObject("spawner");
        o.SetActive(false);
        o.transform().SetPosition({-20, 0, -20});
        auto& actor = o.AddComponent<VYR_MinionSpawner_Actor>();
        actor.MinionWavesSettings =
            std::make_shared<VYR_SO_MinionWaveSettings>(std::move(settings));
        actor.EnemyLaneMap = assets->minions.EnemyLaneMap(Team::HEAVEN);
        actor.Lane = TowerLane::Mid;
        actor.MinionTeam = Team::HEAVEN;
        actor.SpawnPosition = &o;
        auto& controller = o.AddComponent<VYR_MinionSpawner_Controller>();
        controller._minionFactory = assets->minions.factory;
        o.SetActive(true);
        // Spawned dereferences this pointer, so MakeSpawner has to run before it.
        spawner = &o;
        return controller;
    }
    std::vector<VYR_Minion_Actor*> Spawned() const {
        std::vector<VYR_Minion_Actor*> out;
        // Children without a minion actor are skipped.
        for (platform::Transform* child : spawner->transform().Children())
            if (auto* m = child->gameObject().GetComponent<VYR_Minion_Actor>()) out.push_back(m);
        return out;
    }
    platform::GameObject* spawner = nullptr;
};

TEST_F(MinionSpawner, SixMinionWavesAppearOnTheScheduleInListOrder) {
    using E = EMinionType;
    VYR_SO_MinionWaveSettings s;
    s.SimpleWaveDefinition = {E::MELEE, E::MELEE, E::MELEE, E::CASTER, E::CASTER, E::CASTER};
    s.SiegeWaveDefinition = {E::CANON};  // never read
    s.SiegeWaveInterval = 1;
    s.DelayBeforeFirstWave = 5.0f;
    s.DelayBetweenEachMinionSpawn = 1.0f;
    s.DelayBetweenWaves = 30.0f;
    MakeUnit("T1", Team::HELL, {40, 0, 40}, VYR_ETargetDescription::Tower, 100000, true);
    MakeSpawner(s);
    std::vector<double> times;
    std::vector<E> kinds;
    std::size_t seen = 0;
    RunUntil(
        [&] {
            // This runs once before each world step. `seen` marks how many children are already
            // recorded, so each minion is stored once, with the time of the first check that finds
            // it.
            auto now = Spawned();
            for (; seen < now.size(); ++seen) {
                times.push_back(Now());
                // The kind is read from the factory's name for the minion; anything without
                // "CASTER" counts as MELEE, which holds because the wave contains just these two.
                kinds.push_back(now[seen]->gameObject().Name().find("CASTER") != std::string::npos
                                    ? E::CASTER
                                    : E::MELEE);
            }
            // One second after the last expected spawn at 46 and long before a third wave at 77,
            // so a surplus minion in between would show up in the count.
            return Now() > 47.0;
        },
        50.0);
    // With f = 5, n = 6, s = 1 and w = 30, a cycle lasts 6·1 + 30 = 36 s. Wave 0 runs from 5 to
    // 10; wave 1 starts at 5 + 36 = 41 and its sixth minion comes at 41 + 5 = 46.
    const std::vector<double> expected{5, 6, 7, 8, 9, 10, 41, 42, 43, 44, 45, 46};
    // Must stop the test on a mismatch, since the loop below indexes `times` by the expected
    // length.
    ASSERT_EQ(times.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(times[i], expected[i], 2.5 * kFrame) << "minion " << i;
    EXPECT_EQ(std::vector<E>(kinds.begin(), kinds.begin() + 6), s.SimpleWaveDefinition);
}

TEST_F(MinionSpawner, FirstTargetIsTheEnemyLanesFirstStandingTowerElseItsNexus) {
    TestFighter& t1 =
        MakeUnit("T1", Team::HELL, {10, 0, 10}, VYR_ETargetDescription::Tower, 1000, true);
    MakeUnit("T2", Team::HELL, {20, 0, 20}, VYR_ETargetDescription::Tower, 1000, true);
    TestFighter& t3 =
        MakeUnit("T3", Team::HELL, {30, 0, 30}, VYR_ETargetDescription::Tower, 1000, true);
    TestFighter& nexus = MakeUnit("Nexus", Team::HELL, {40, 0, 40});
    // MakeUnit leaves the nexus out of the lane's tower list, so it can be chosen only as the
    // fallback registered here.
    assets->minions.LaneMap(Team::HELL)->AddNexus(&nexus);
    VYR_SO_MinionWaveSettings s;
    s.SimpleWaveDefinition = {EMinionType::MELEE};
    // Single-minion waves two seconds apart leave time to change the lane between spawns.
    s.DelayBetweenWaves = 2.0f;
    MakeSpawner(s);
    // Index 1 is HELL, the enemy of this HEAVEN spawner. It is a reference to the live list, so
    // the edits below count for the next spawn.
    auto& towers = lanes[1]->Towers;
    ASSERT_TRUE(RunUntil([&] { return Spawned().size() == 1; }, 0.1));
    EXPECT_EQ(Spawned().back()->TargetInRange(), &t1);
    // Both towers still have their hit points; leaving the list is what takes them out of the
    // choice.
    towers.erase(towers.begin(), towers.begin() + 2);  // T1 and T2 pruned
    ASSERT_TRUE(RunUntil([&] { return Spawned().size() == 2; }, 3.0));
    EXPECT_EQ(Spawned().back()->TargetInRange(), &t3);
    towers.clear();
    ASSERT_TRUE(RunUntil([&] { return Spawned().size() == 3; }, 3.0));
    EXPECT_EQ(Spawned().back()->TargetInRange(), &nexus);
}

}  // namespace
}  // namespace vyr_test
