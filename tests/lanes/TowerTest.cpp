// Towers and the nexus made by the real factories from data/towers: placement and linking,
// pruning, the targetable flags, the nexus opening, target choice and the attack loop, and the
// match end.
#include <gtest/gtest.h>

#include "actors/tower/VYR_Nexus_Actor.h"
#include "actors/tower/VYR_Tower_Actor.h"
#include "content/match/game_manager.h"
#include "lanes/MinionTestWorld.h"
#include "lanes/tower/VYR_NexusSpawner_Controller.h"
#include "lanes/tower/VYR_TowerSpawner_Controller.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using VYR::Actors::Tower::VYR_Lane_Actor;
using VYR::Actors::Tower::VYR_Nexus_Actor;
using VYR::Actors::Tower::VYR_Tower_Actor;
using VYR::Controllers::Tower::VYR_NexusSpawner_Controller;
using VYR::Controllers::Tower::VYR_TowerSpawner_Controller;
using vyr_test::PrintTo;

// Runs factory-made towers and nexuses in a stepped world, from their linking to the end of the
// match. Tests call GuardOtherLanes first, since a single empty lane opens its team's nexus, and
// then PlaceMidLane or MakeNexus. Those two helpers fill in a spawner and step the world once, so
// the actors exist when they return. After that the tests lower hit points or move and add units,
// and let time run until the effect must show.
class TowerTest : public MinionWorldTest {
  protected:
    /// Fills `team`'s Mid lane with towers at `xs` (on the z = 0 line) and gives every other
    /// lane of both teams a stand-in tower, so no nexus is open from the start.
    std::vector<VYR_Tower_Actor*> PlaceMidLane(Team team, std::vector<float> xs) {
        VYR_Lane_Actor& lane = *lanes[team == Team::HEAVEN ? 0 : 1];
        // The order of xs becomes the order of the towers: the first value is the front tower, the
        // only one that can be targeted at the start.
        for (float x : xs) {
            platform::GameObject& p = world.CreateObject("Spawn");
            p.transform().SetPosition({x, 0.0f, 0.0f});
            lane.spawnPositions.emplace_back(&p);
        }
        auto& spawner =
            world.CreateObject("TowerSpawner").AddComponent<VYR_TowerSpawner_Controller>();
        // These fields must be set before the step below, during which the spawner reads them and
        // makes the towers.
        spawner._towerLaneMap = assets->minions.LaneMap(team);
        spawner.LaneActor = &lane;
        spawner.towerFactory = assets->towers.TowerFactory(team);
        world.Step(kFrame);
        std::vector<VYR_Tower_Actor*> out;
        for (const auto& t : lane.Towers) out.push_back(dynamic_cast<VYR_Tower_Actor*>(t.Get()));
        return out;
    }

    // Covers only Top and Bot, because the base fixture has already entered an empty Mid lane for
    // each team.
    void GuardOtherLanes() {
        for (Team team : {Team::HEAVEN, Team::HELL})
            for (TowerLane key : {TowerLane::Top, TowerLane::Bot}) {
                platform::GameObject& o = world.CreateObject("Lane");
                auto& lane = o.AddComponent<VYR_Lane_Actor>();
                lane.Lane = key;
                lane.Team = team;
                // The guard stands 200 units off the z = 0 line, beyond the walkable square that
                // ends at 60, so it takes no part in the fights around Mid.
                lane.Towers.emplace_back(
                    &MakeUnit("Guard", team, {0.0f, 0.0f, 200.0f}, VYR_ETargetDescription::Tower));
                assets->minions.LaneMap(team)->AddTarget(key, &lane);
            }
    }

    // The spawner's own position decides where the nexus stands, so it is set before the spawner
    // is added. The result may be null if nothing was made, hence the check in the nexus test.
    VYR_Nexus_Actor* MakeNexus(Team team, glm::vec3 at) {
        platform::GameObject& o = world.CreateObject("NexusSpawner");
        o.transform().SetPosition(at);
        auto& spawner = o.AddComponent<VYR_NexusSpawner_Controller>();
        spawner._teamTowerMap = assets->minions.LaneMap(team);
        spawner.towerFactory = assets->towers.NexusFactory(team);
        world.Step(kFrame);
        return spawner.Nexus();
    }
};

TEST_F(TowerTest, LaneTowersAreLinkedFlaggedInOrderAndPrunedWithinASecond) {
    GuardOtherLanes();
    const auto t = PlaceMidLane(Team::HELL, {10.0f, 30.0f, 50.0f});
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->PreviousTower(), nullptr);
    EXPECT_EQ(t[1]->PreviousTower(), t[0]);
    EXPECT_EQ(t[2]->PreviousTower(), t[1]);
    EXPECT_TRUE(t[0]->IsTargettable());
    EXPECT_FALSE(t[1]->IsTargettable());
    EXPECT_FALSE(t[2]->IsTargettable());
    EXPECT_EQ(t[0]->Team(), Team::HELL);
    EXPECT_EQ(t[0]->AutoAttackRange(),
              static_cast<float>(assets->towers.data->tower.attacker.autoAttackRange));

    t[0]->SetHitPoint(0);
    // No step runs between the death and this check, so the flag must change inside SetHitPoint.
    // Removal from the list is slower and gets its own wait below.
    EXPECT_TRUE(t[1]->IsTargettable()) << "flagged on the previous tower's death, at once";
    EXPECT_FALSE(t[2]->IsTargettable());
    const VYR_Lane_Actor& lane = *lanes[1];
    // The limit is one second plus about three frames of slack: 1.05 s at 60 frames per second is
    // 63 steps.
    EXPECT_TRUE(RunUntil([&] { return lane.Towers.size() == 2; }, 1.05));
    EXPECT_EQ(lane.Towers.front().Get(), t[1]);

    // Two neighbours die before the next pass, so pruning must not skip an entry after removing
    // the one before it.
    t[1]->SetHitPoint(0);
    t[2]->SetHitPoint(0);
    EXPECT_TRUE(RunUntil([&] { return lane.Towers.empty(); }, 1.05)) << "both in one pass";
}

TEST_F(TowerTest, NexusOpensWithinASecondOfItsLaneFallingAndTheOtherStaysClosed) {
    GuardOtherLanes();
    const auto hell = PlaceMidLane(Team::HELL, {10.0f, 30.0f, 50.0f});
    PlaceMidLane(Team::HEAVEN, {-10.0f});
    VYR_Nexus_Actor* hellNexus = MakeNexus(Team::HELL, {70.0f, 0.0f, 0.0f});
    VYR_Nexus_Actor* heavenNexus = MakeNexus(Team::HEAVEN, {-70.0f, 0.0f, 0.0f});
    ASSERT_TRUE(hellNexus && heavenNexus);
    EXPECT_EQ(hellNexus->LaneMap(), assets->minions.LaneMap(Team::HELL));
    EXPECT_EQ(assets->minions.LaneMap(Team::HELL)->Nexus(), hellNexus);
    // Long enough for more than one pruning pass, so the nexus is shown to stay closed while its
    // lanes stand, not merely to start closed.
    Run(2.0);
    EXPECT_FALSE(hellNexus->IsTargettable());
    // Only Hell's Mid lane is emptied; Heaven's keeps its one tower, which is why its nexus must
    // stay closed.
    for (auto* t : hell) t->SetHitPoint(0);
    EXPECT_TRUE(RunUntil([&] { return hellNexus->IsTargettable(); }, 1.1));
    // Heaven's enemy map is Hell's own map, and with Mid empty its active target falls back to the
    // nexus.
    EXPECT_EQ(assets->minions.EnemyLaneMap(Team::HEAVEN)->GetActiveTower(TowerLane::Mid),
              hellNexus);
    EXPECT_FALSE(heavenNexus->IsTargettable());
}

struct NearerCase {
    // The tower stands at x = 0 and both values are positive, so the smaller one is the nearer
    // unit. Keep them positive and different, or the comparison in the test no longer means
    // distance.
    const char* name;
    float heroX, minionX;
};

class TowerTargetTest : public TowerTest, public ::testing::WithParamInterface<NearerCase> {};

TEST_P(TowerTargetTest, ShootsTheNearerEnemyWhateverItsKindThenTheOtherWhenItLeaves) {
    GuardOtherLanes();
    VYR_Tower_Actor* tower = PlaceMidLane(Team::HELL, {0.0f}).front();
    // The hero is created first in both cases, so MinionNearer (6.5 against 3.5) shows that
    // distance decides and not the order of creation.
    auto& hero =
        MakeUnit("Hero", Team::HEAVEN, {GetParam().heroX, 0, 0}, VYR_ETargetDescription::Hero);
    auto& minion = MakeUnit("Minion", Team::HEAVEN, {GetParam().minionX, 0, 0},
                            VYR_ETargetDescription::Minion);
    const bool heroNearer = GetParam().heroX < GetParam().minionX;
    auto& nearer = heroNearer ? hero : minion;
    auto& farther = heroNearer ? minion : hero;
    Run(0.1);
    EXPECT_EQ(tower->TargetInRange(), &nearer);
    // Forty units along z takes the unit out of the tower's volume while it is still alive, so the
    // change of target comes from leaving and not from a death.
    nearer.transform().SetPosition({0.0f, 0.0f, 40.0f});
    Run(tower->AutoAttackInterval() + 1.0);  // the next strike, then the flight
    EXPECT_EQ(tower->TargetInRange(), &farther);
    EXPECT_LT(farther.HitPoint(), farther.MaxHitPoint()) << "its shots land";
}

INSTANTIATE_TEST_SUITE_P(Kinds, TowerTargetTest,
                         ::testing::Values(NearerCase{"HeroNearer", 4.0f, 6.0f},
                                           NearerCase{"MinionNearer", 6.5f, 3.5f}),
                         CaseName<NearerCase>);

TEST_F(TowerTest, AttackTriggerFiresOnEveryStepEvenOutOfRange) {
    GuardOtherLanes();
    VYR_Tower_Actor* tower = PlaceMidLane(Team::HELL, {0.0f}).front();
    int attacks = 0;
    auto sub = tower->OnAttack().Subscribe([&](bool) { ++attacks; });
    // Inside the volume but beyond the shooting range: no shot leaves, the animation plays.
    tower->SetAutoAttackRange(1.0f);
    auto& far = MakeUnit("Far", Team::HEAVEN, {5.0f, 0, 0}, VYR_ETargetDescription::Minion);
    Run(0.1);
    ASSERT_EQ(tower->TargetInRange(), &far);
    Run(tower->AutoAttackInterval() * 3.0);
    // The first attack falls within the 0.1 s run and three whole intervals add three more: 1 + 3
    // = 4.
    EXPECT_EQ(attacks, 4);
    EXPECT_EQ(far.HitPoint(), far.MaxHitPoint());
}

TEST_F(TowerTest, AfterAKillTheTowerWaitsForTheNextVolumeEvent) {
    GuardOtherLanes();
    VYR_Tower_Actor* tower = PlaceMidLane(Team::HELL, {0.0f}).front();
    // Ten hit points let this unit die quickly, while the other one has the default 100000 and
    // cannot be killed in the time the test runs.
    auto& weak = MakeUnit("Weak", Team::HEAVEN, {3.0f, 0, 0}, VYR_ETargetDescription::Minion, 10);
    auto& other = MakeUnit("Other", Team::HEAVEN, {6.0f, 0, 0}, VYR_ETargetDescription::Minion);
    ASSERT_TRUE(RunUntil([&] { return !weak.IsAlive(); }, 3.0));
    // Two idle intervals with a living enemy still inside the volume: the tower must neither pick
    // it nor hurt it.
    Run(tower->AutoAttackInterval() * 2.0);
    EXPECT_EQ(tower->TargetInRange(), nullptr);
    EXPECT_EQ(other.HitPoint(), other.MaxHitPoint());
    // The newcomer at 7 is farther than the other unit at 6, so its entry starts the choice but
    // distance gives it to the older unit.
    MakeUnit("Newcomer", Team::HEAVEN, {7.0f, 0, 0}, VYR_ETargetDescription::Minion);
    Run(0.1);
    EXPECT_EQ(tower->TargetInRange(), &other) << "an entry makes it choose again";
}

// Says which nexuses fall in the same frame and who must win; NEUTRAL stands for a draw.
struct EndCase {
    const char* name;
    bool heavenFalls, hellFalls;
    Team winner;
};

class GameEndTest : public TowerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEndTest, RaisedOnceWithTheWinnerAndTime) {
    GuardOtherLanes();
    // No towers are placed in either Mid lane, so by the map's rule both nexuses are open from the
    // start.
    VYR_Nexus_Actor* heaven = MakeNexus(Team::HEAVEN, {-70.0f, 0.0f, 0.0f});
    VYR_Nexus_Actor* hell = MakeNexus(Team::HELL, {70.0f, 0.0f, 0.0f});
    auto& manager = world.CreateObject("GameManager").AddComponent<VYR::Content::GameManager>();
    manager.laneMaps = {assets->minions.LaneMap(Team::HEAVEN), assets->minions.LaneMap(Team::HELL)};
    int raised = 0;
    // NEUTRAL is also the expected result of a draw, so this start value cannot show that the
    // event came; the raised count does.
    Team winner = Team::NEUTRAL;
    double at = -1;
    auto sub = manager.gameEnded.Subscribe([&](Team w, double t) {
        ++raised;
        winner = w;
        at = t;
    });
    Run(0.5);
    // Read with no step before the falls, so both deaths share this time. The event must carry the
    // time of the fall and not that of a later frame, and a draw must come out although Heaven's
    // nexus is lowered first.
    const double deathTime = world.Time().Now();
    if (GetParam().heavenFalls) heaven->SetHitPoint(0);
    if (GetParam().hellFalls) hell->SetHitPoint(0);
    Run(0.5);
    // Only the HellFalls case gets here: Heaven's nexus falls half a second later, and the winner,
    // time and count must stay as they were.
    if (!GetParam().heavenFalls) heaven->SetHitPoint(0);  // a later fall changes nothing
    Run(0.5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(winner, GetParam().winner);
    EXPECT_EQ(manager.Winner(), GetParam().winner);
    EXPECT_DOUBLE_EQ(at, deathTime);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameEndTest,
                         ::testing::Values(EndCase{"HeavenFalls", true, false, Team::HELL},
                                           EndCase{"HellFalls", false, true, Team::HEAVEN},
                                           EndCase{"BothInOneFrame", true, true, Team::NEUTRAL}),
                         CaseName<EndCase>);

}  // namespace
}  // namespace vyr_test
