/*
 * Checks the three ways a hero refills: hit points out of combat, mana after a spend, and both
 * while standing in its own base. Each is started by a change on the hero (a combat notice, a mana
 * assignment, a navigation layer) and then ticks as the world's frames run. Amounts and intervals
 * are set before that change, because the first tick can come at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CombatTestSupport.h"
#include "combat/regeneration/VYR_HeroBaseRegeneration_Controller.h"
#include "combat/regeneration/VYR_HeroManaRegeneration_Controller.h"
#include "content/heroes/hero_combat_controllers.h"

namespace {

using namespace VYR::Controllers::Regeneration;
using vyr_test::VYR_Hero_Actor;

class Regeneration : public vyr_test::CombatTest {};

TEST_F(Regeneration, HealthComesBackOutOfCombatTickByTick) {
    VYR_Hero_Actor& hero =
        MakeHero<VYR_HeroHealthRegeneration_Controller>("hero", ::Team::HEAVEN, 200);
    hero.SetHitPointRegeneration(5);
    hero.SetHitPointRegenerationInterval(0.5f);
    hero.SetHitPoint(100);
    auto& regen = Controller<VYR_HeroHealthRegeneration_Controller>(hero);
    hero.SetIsInCombat(false);        // leaves combat at t = 0
    EXPECT_EQ(hero.HitPoint(), 105);  // the first tick at once
    // Tick 19 falls at 9.5 s and brings 105 + 5 * 19 = 200, the maximum. The extra 0.01 s puts
    // each check just after its tick.
    for (int tick = 1; tick <= 19; ++tick) {
        RunUntil(0.5 * tick + 0.01);
        EXPECT_EQ(hero.HitPoint(), 105 + 5 * tick) << "tick " << tick;
    }
    EXPECT_EQ(hero.HitPoint(), 200);
    Run(0.6);
    EXPECT_FALSE(regen.IsRegenerating());  // ends for good at full health
    // This hero has no combat state controller, so losing hit points sends no combat notice and
    // nothing restarts the refill.
    hero.SetHitPoint(150);
    Run(2.0);
    EXPECT_EQ(hero.HitPoint(), 150);  // only the next out-of-combat notice starts it again
}

TEST_F(Regeneration, CombatDeathAndASecondNoticeStopHealthRegeneration) {
    VYR_Hero_Actor& hero =
        MakeHero<VYR_HeroHealthRegeneration_Controller>("hero", ::Team::HEAVEN, 200);
    hero.SetHitPointRegeneration(1);
    hero.SetHitPointRegenerationInterval(1.0f);
    hero.SetHitPoint(100);
    auto& regen = Controller<VYR_HeroHealthRegeneration_Controller>(hero);
    hero.SetIsInCombat(false);
    EXPECT_TRUE(regen.IsRegenerating());
    hero.SetIsInCombat(false);  // a second notice in a row stops it
    EXPECT_FALSE(regen.IsRegenerating());
    // The notice after a stop starts the refill again, so the combat check below acts on a running
    // one. The same is done before the death check.
    hero.SetIsInCombat(false);
    hero.SetIsInCombat(true);
    EXPECT_FALSE(regen.IsRegenerating());
    hero.SetIsInCombat(false);
    hero.SetHitPoint(0);
    EXPECT_FALSE(regen.IsRegenerating());
    Run(3.0);
    EXPECT_EQ(hero.HitPoint(), 0);
}

// Joins two controllers: the combat state sees the loss at t = 0 and reports the end of combat ten
// seconds later, which starts the refill. Its first tick comes at once, so 10.1 s shows exactly
// one tick of 10.
TEST_F(Regeneration, HeroRegeneratesTenSecondsAfterItsLastHit) {
    VYR_Hero_Actor& hero =
        MakeHero<VYR::Controllers::Target::Hero::VYR_HeroCombatState_Controller,
                 VYR_HeroHealthRegeneration_Controller>("hero", ::Team::HEAVEN, 200);
    hero.SetHitPointRegeneration(10);
    hero.SetHitPointRegenerationInterval(1.0f);
    hero.SetHitPoint(100);  // a loss of hit points: in combat
    RunUntil(9.9);
    EXPECT_EQ(hero.HitPoint(), 100);
    RunUntil(10.1);
    EXPECT_EQ(hero.HitPoint(), 110);
}

TEST_F(Regeneration, ManaRefillsOneDelayAfterTheSpendUntilFull) {
    VYR_Hero_Actor& hero = MakeHero<VYR_HeroManaRegeneration_Controller>("hero");
    hero.SetMaxResource(100);
    hero.SetResource(100);
    hero.SetResourceRegeneration(4);
    hero.SetResourceRegenerationDelay(1.0f);
    auto& regen = Controller<VYR_HeroManaRegeneration_Controller>(hero);
    // Unlike hit points, mana waits one full delay before its first tick. The missing 40 at 4 per
    // second take ten ticks, so it is full at t = 10.
    hero.SetResource(60);  // a cast at t = 0
    EXPECT_EQ(hero.Resource(), 60);
    RunUntil(1.01);
    EXPECT_EQ(hero.Resource(), 64);
    RunUntil(2.01);
    EXPECT_EQ(hero.Resource(), 68);
    RunUntil(10.01);
    EXPECT_EQ(hero.Resource(), 100);
    EXPECT_FALSE(regen.IsRegenerating());
}

TEST_F(Regeneration, ManaStopsForADeadHero) {
    VYR_Hero_Actor& hero = MakeHero<VYR_HeroManaRegeneration_Controller>("hero");
    hero.SetMaxResource(100);
    hero.SetResourceRegeneration(4);
    hero.SetResourceRegenerationDelay(1.0f);
    hero.SetResource(50);
    hero.SetHitPoint(0);
    hero.SetResource(50);  // an assignment while dead stops the refill
    EXPECT_FALSE(Controller<VYR_HeroManaRegeneration_Controller>(hero).IsRegenerating());
    // Mana is at 50 of 100 with a regeneration of 4, so a refill still running would show within
    // these three seconds.
    Run(3.0);
    EXPECT_EQ(hero.Resource(), 50);
}

TEST_F(Regeneration, OwnBaseRefillsHalfTheMaximumEverySecond) {
    struct Case {
        ::Team team;
        std::uint32_t ownBase, otherBase;
    };
    // Each team's own base is the other team's foreign one, so swapping the two layers checks that
    // the hero's team decides which area refills it.
    for (const Case c : {Case{::Team::HEAVEN, 12, 13}, Case{::Team::HELL, 13, 12}}) {
        SCOPED_TRACE(static_cast<int>(c.team));
        VYR_Hero_Actor& hero = MakeHero<VYR_HeroBaseRegeneration_Controller>("hero", c.team, 500);
        hero.SetMaxResource(300);
        hero.SetResource(0);
        hero.SetHitPoint(10);
        world.Step(kFrame);  // the base area is fixed before the first frame
        // Both cases share one world, so the second starts later on its clock and times have to be
        // relative.
        const double t0 = Now();
        hero.SetCurrentNavigationLayer(c.otherBase);
        EXPECT_EQ(hero.HitPoint(), 10);
        hero.SetCurrentNavigationLayer(c.ownBase);
        // The first tick comes on entering: 10 + 250 = 260 hit points and 0 + 150 = 150 mana. The
        // next would give 510 hit points and is capped at 500.
        EXPECT_EQ(hero.HitPoint(), 260);
        EXPECT_EQ(hero.Resource(), 150);
        RunUntil(t0 + 1.01);
        EXPECT_EQ(hero.HitPoint(), 500);
        EXPECT_EQ(hero.Resource(), 300);
        // Below the maximum, so a tick after leaving would be seen as 350.
        hero.SetHitPoint(100);
        hero.SetCurrentNavigationLayer(MapArea::Road);  // leaving stops it
        Run(3.0);
        EXPECT_EQ(hero.HitPoint(), 100);
    }
}

TEST_F(Regeneration, BaseTicksOfAHeroWithoutManaReportFull) {
    VYR_Hero_Actor& hero = MakeHero<VYR_HeroBaseRegeneration_Controller>("hero");
    world.Step(kFrame);
    std::vector<bool> full;
    auto sub = hero.OnResourceFull().Subscribe([&](bool f) { full.push_back(f); });
    hero.SetCurrentNavigationLayer(MapArea::HeavenBaseArea);
    // Ticks fall at 0, 1 and 2 s after entering. Each reports full although there is no mana to
    // add, so listeners get the notice repeatedly.
    Run(2.05);
    EXPECT_EQ(hero.Resource(), 0);
    EXPECT_EQ(full, (std::vector<bool>{true, true, true}));
}

TEST_F(Regeneration, BaseDoesNotReviveADeadHero) {
    VYR_Hero_Actor& hero =
        MakeHero<VYR_HeroBaseRegeneration_Controller>("hero", ::Team::HEAVEN, 500);
    world.Step(kFrame);
    hero.SetCurrentNavigationLayer(MapArea::HeavenBaseArea);
    hero.SetHitPoint(0);  // dies standing in its base
    // Ticks keep their one-second rhythm from the moment of entry. Revival comes at 2.5 s, the
    // check at 2.75 s sees no change, the tick at 3 s gives 100 + 250 = 350 and the one at 4 s is
    // capped at 500.
    Run(2.5);
    EXPECT_FALSE(hero.IsAlive());
    EXPECT_EQ(hero.HitPoint(), 0);
    hero.SetHitPoint(100);  // back (its respawn) while still in the base: ticks resume
    Run(0.25);
    EXPECT_EQ(hero.HitPoint(), 100);
    Run(0.5);  // the tick after revival
    EXPECT_EQ(hero.HitPoint(), 350);
    Run(1.0);
    EXPECT_EQ(hero.HitPoint(), 500);
}

}  // namespace
