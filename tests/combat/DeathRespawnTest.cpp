/*
 * Kills heroes and a tower through SetHitPoint and checks what follows: the announcement on a
 * death channel, the loss of control and a hero's return ten seconds later. The fixture owns one
 * channel and one spawn map, and its helpers wire heroes, spawn points and the probe to them, so a
 * death lands in the probe and a respawn picks among the points the test added. Spawn points must
 * exist before the respawn is due. RunUntil takes a time on the world's clock, Run a duration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "combat/death/VYR_Abs_NPC_Death_Controller.h"
#include "combat/hero/VYR_HeroRespawn_Controller.h"
#include "content/heroes/hero_combat_controllers.h"
#include "core/events/VYR_DeathEventListener.h"
#include "factories/spawning/VYR_HeroSpawnPosition_Controller.h"

namespace {

using namespace VYR::Controllers::Death;
using vyr_test::TestFighter;
using vyr_test::VYR_Hero_Actor;

class DeathProbe final : public VYR_DeathEventListener {
  public:
    // Control is sampled during the call, because the respawn gives it back later and a check
    // after the run could not tell whether it was already gone when the death was announced.
    void OnEventRaised(VYR::Actor::IFighter* dead) override {
        auto* control = dynamic_cast<IPlayerControllable*>(dead);
        // A unit that cannot be controlled at all is recorded as false too, so the flag says
        // something only for heroes.
        raised.push_back({dead, control ? control->IsControllable() : false});
    }
    struct Entry {
        VYR::Actor::IFighter* unit;
        bool controllable;
    };
    std::vector<Entry> raised;
};

// Adds nothing to the base, so the tower test exercises the base's behaviour alone.
class TowerDeath_Controller final : public VYR_Abs_NPC_Death_Controller<TestFighter> {};

class DeathAndRespawn : public vyr_test::CombatTest {
  protected:
    void SetUp() override {
        probe = &world.CreateObject("probe").AddComponent<DeathProbe>();
        probe->SetListenedChannel(channel);
    }

    void AddSpawnPoint(::Team team, glm::vec3 position) {
        platform::GameObject& o = world.CreateObject("spawn");
        // Inactive until its map, team and position are set, so that nothing done on activation
        // sees a half-configured point.
        o.SetActive(false);
        o.transform().SetPosition(position);
        auto& point = o.AddComponent<VYR::Spawning::VYR_HeroSpawnPosition_Controller>();
        point.HeroSpawnPositionsMap = spawnMap;
        point.SpawnPosition().Team = team;
        o.SetActive(true);
    }

    // The starting values differ from those a respawn leaves: 50 of 200 mana and a position away
    // from the spawn points and the origin. Each effect of the respawn therefore shows up as a
    // change.
    VYR_Hero_Actor& MakeMortalHero(bool ai, ::Team team = ::Team::HEAVEN) {
        VYR_Hero_Actor& hero =
            MakeHero<VYR_HeroDeath_Controller, VYR_HeroRespawn_Controller>("hero", team, 400);
        hero.SetAI(ai);
        hero.SetIsControllable(true);
        hero.SetMaxResource(200);
        hero.SetResource(50);
        Controller<VYR_HeroDeath_Controller>(hero).SetDeathEvent(channel);
        Controller<VYR_HeroRespawn_Controller>(hero).SetSpawnPositions(spawnMap);
        hero.transform().SetPosition({30, 0, 30});
        return hero;
    }

    std::shared_ptr<VYR_DeathEvent> channel = std::make_shared<VYR_DeathEvent>();
    std::shared_ptr<VYR::Maps::VYR_SO_HeroSpawnPositionsMap> spawnMap =
        std::make_shared<VYR::Maps::VYR_SO_HeroSpawnPositionsMap>();
    DeathProbe* probe = nullptr;
};

TEST_F(DeathAndRespawn, HeroComesBackAfterTenSecondsAtAFreeSpawnPoint) {
    AddSpawnPoint(::Team::HELL, {9, 0, 9});
    // The hero has to end at (3, 0, 4): (9, 0, 9) belongs to the other team and (1, 0, 2) is
    // claimed below.
    AddSpawnPoint(::Team::HEAVEN, {1, 0, 2});
    AddSpawnPoint(::Team::HEAVEN, {3, 0, 4});
    // Another hero stands on the first HEAVEN point.
    platform::GameObject& other = world.CreateObject("other");
    other.transform().SetPosition({1, 0, 2});
    // Called for its side effect only: it claims the point for this transform, and the position it
    // returns is not needed.
    spawnMap->GetSpawnPosition(::Team::HEAVEN, other.transform());

    VYR_Hero_Actor& hero = MakeMortalHero(/*ai=*/false);
    hero.SetCurrentLevel(3);
    hero.SetCurrentGold(777);
    hero.SetHitPoint(0);  // dies at t = 0
    ASSERT_FALSE(hero.IsAlive());
    ASSERT_EQ(probe->raised.size(), 1u);
    EXPECT_EQ(probe->raised[0].unit, static_cast<VYR::Actor::IFighter*>(&hero));
    EXPECT_FALSE(probe->raised[0].controllable);  // control is taken before the announcement

    // The two checks, 0.05 s either side of ten seconds, leave room for the frame step.
    RunUntil(9.95);
    EXPECT_FALSE(hero.IsAlive());
    EXPECT_FALSE(hero.IsControllable());
    RunUntil(10.05);
    EXPECT_TRUE(hero.IsAlive());
    EXPECT_EQ(hero.HitPoint(), 400);
    EXPECT_EQ(hero.Resource(), 200);
    EXPECT_TRUE(hero.IsControllable());
    EXPECT_EQ(hero.transform().Position(), glm::vec3(3, 0, 4));
    EXPECT_EQ(hero.CurrentLevel(), 3);
    EXPECT_EQ(hero.CurrentGold(), 777);
    EXPECT_EQ(probe->raised.size(), 1u);
}

// No point is added, so the map has nothing to offer. The hero starts at (30, 0, 30), which makes
// the move to the origin visible.
TEST_F(DeathAndRespawn, NoFreeSpawnPointMeansTheWorldOrigin) {
    VYR_Hero_Actor& hero = MakeMortalHero(/*ai=*/true, ::Team::HELL);
    hero.SetHitPoint(0);
    Run(10.1);
    EXPECT_TRUE(hero.IsAlive());
    EXPECT_EQ(hero.transform().Position(), glm::vec3(0));
}

TEST_F(DeathAndRespawn, ResurrectRunsItsStepsInOrder) {
    AddSpawnPoint(::Team::HEAVEN, {5, 0, 5});
    VYR_Hero_Actor& hero = MakeMortalHero(/*ai=*/true);
    // Both subscriptions write to this one list, so it records the order between revival and mana
    // as well as their values. The hero is already moved when it revives, and mana is filled
    // afterwards. An AI hero is used because a player's hero regains control on the revival
    // itself.
    std::vector<std::string> trace;
    auto alive = hero.OnIsAlive().Subscribe([&](bool a) {
        trace.push_back(std::string(a ? "alive" : "dead") +
                        " at x=" + std::to_string(int(hero.transform().Position().x)) +
                        " mana=" + std::to_string(hero.Resource()) +
                        " controllable=" + (hero.IsControllable() ? "yes" : "no"));
    });
    auto mana = hero.OnResourceChanged().Subscribe(
        [&](std::int32_t m) { trace.push_back("mana " + std::to_string(m)); });
    hero.SetHitPoint(0);
    Run(10.1);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"dead at x=30 mana=50 controllable=no",
                                        "alive at x=5 mana=50 controllable=no", "mana 200"}));
    EXPECT_TRUE(hero.IsControllable());  // AI heroes too, by the last step
}

TEST_F(DeathAndRespawn, PlayerRegainsControlOnRevivalButAnAIHeroDoesNot) {
    for (bool ai : {false, true}) {
        SCOPED_TRACE(ai ? "AI" : "player");
        VYR_Hero_Actor& hero = MakeMortalHero(ai);
        hero.SetHitPoint(0);
        EXPECT_FALSE(hero.IsControllable());
        // No time has passed since the death, so the respawn timer cannot be what revives the hero
        // here.
        hero.SetHitPoint(100);  // revived early by something else
        EXPECT_EQ(hero.IsControllable(), !ai);
    }
}

TEST_F(DeathAndRespawn, ADeathWhileTheTimerRunsRestartsIt) {
    VYR_Hero_Actor& hero = MakeMortalHero(/*ai=*/true);
    int revivals = 0;
    auto sub = hero.OnIsAlive().Subscribe([&](bool a) { revivals += a ? 1 : 0; });
    hero.SetHitPoint(0);
    RunUntil(4.0);
    hero.SetHitPoint(50);
    hero.SetHitPoint(0);  // dies again at t = 4
    // The first death's timer would have fired at t = 10. The one revival counted so far is the
    // assignment at t = 4; the second is due at 4 + 10 = 14.
    RunUntil(10.5);
    EXPECT_FALSE(hero.IsAlive());
    EXPECT_EQ(revivals, 1);
    RunUntil(14.1);
    EXPECT_TRUE(hero.IsAlive());
    EXPECT_EQ(revivals, 2);
    // Runs well past another ten seconds to show that no leftover timer revives the hero again.
    Run(12.0);
    EXPECT_EQ(revivals, 2);
}

TEST_F(DeathAndRespawn, TowerDeathGoesOutOnceOnTheChannel) {
    TestFighter& tower = MakeFighter("tower", 100);
    tower.SetTargetDescription(VYR_ETargetDescription::Tower);
    tower.gameObject().AddComponent<TowerDeath_Controller>().SetDeathEvent(channel);
    tower.SetHitPoint(0);
    // The tower is already dead, so a second zero is no new death.
    tower.SetHitPoint(0);
    tower.SetHitPoint(10);  // revival announces nothing
    ASSERT_EQ(probe->raised.size(), 1u);
    EXPECT_EQ(probe->raised[0].unit, static_cast<VYR::Actor::IFighter*>(&tower));
}

}  // namespace
