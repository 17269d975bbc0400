/*
 * Checks what a hero earns from kills and assists, what a level adds to its stats, and how gold is
 * spent. Assigning the last enemy killed or assisted sets off the payout; enough experience raises
 * the level, and the level change makes the stats upgrader add the template's growth. MakeEarner
 * attaches the controllers with their table and template. Tests that need experience then call
 * Initialize, which must come before any payout because the level table is read on the first
 * frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "content/heroes/hero_combat_controllers.h"

namespace {

using namespace VYR::Controllers::Experience;
using namespace VYR::Controllers::Gold;
using VYR::InGameLevels::VYR_SO_LevelSystem;
using HeroTemplate = VYR::Actor::Hero::Factory::VYR_SO_HeroDataTemplate;
using vyr_test::TestFighter;
using vyr_test::VYR_Hero_Actor;

class Progression : public vyr_test::CombatTest {
  protected:
    // Entry i of the table is the experience needed to leave level i + 1: with {100, 200, 300},
    // level 1 needs 100 and level 2 needs 200. Without a growth argument a default template is
    // set, so the upgrader has one in either case.
    VYR_Hero_Actor& MakeEarner(std::vector<std::int32_t> table,
                               std::shared_ptr<HeroTemplate> growth = nullptr) {
        VYR_Hero_Actor& hero =
            MakeHero<VYR_HeroExperienceGetter_Controller, VYR_HeroGoldGetter_Controller,
                     VYR_HeroGoldSpender_Controller, VYR_HeroStatsUpgrader_Controller>("hero");
        Controller<VYR_HeroExperienceGetter_Controller>(hero).SetLevelingMatrix(
            std::make_shared<const VYR_SO_LevelSystem>(std::move(table)));
        Controller<VYR_HeroStatsUpgrader_Controller>(hero).SetHeroDataTemplate(
            growth ? growth : std::make_shared<HeroTemplate>());
        return hero;
    }
    /// What the hero initiator does, then the first frame (the getter's Start).
    void Initialize(VYR_Hero_Actor& hero, std::int32_t maxLevel) {
        // Assigning level 1 already applies one growth, so a test that compares stats has to set
        // them after this call.
        hero.SetCurrentLevel(1);
        hero.SetMaxLevel(maxLevel);
        world.Step(kFrame);
    }
    // What a kill pays is stored on the victim. Each call makes a new fighter, so consecutive
    // payouts come from different units.
    TestFighter& Victim(std::int32_t experience, std::int32_t gold,
                        VYR_ETargetDescription kind = VYR_ETargetDescription::Hero) {
        TestFighter& v = MakeFighter("victim");
        v.SetExperienceOnDeath(experience);
        v.SetGoldOnDeath(gold);
        v.SetTargetDescription(kind);
        return v;
    }
};

// 90 + 220 = 310 experience. Leaving level 1 costs 100 and leaves 210, leaving level 2 costs 200
// and leaves 10. Each level is announced on its own, in order.
TEST_F(Progression, OnePayoutCanRaiseSeveralLevels) {
    auto growth = std::make_shared<HeroTemplate>();
    growth->DamageDealerTemplate.PhysicalDamageScaling = 4;
    VYR_Hero_Actor& hero = MakeEarner({100, 200, 300}, growth);
    Initialize(hero, 3);
    EXPECT_EQ(hero.ExperienceToNextLevel(), 100);
    // Set after Initialize, so only the two levels gained below count: 50 + 2 * 4 = 58.
    hero.SetPhysicalDamage(50);
    hero.SetExperience(90);
    // Compared as a difference, so the test does not depend on the points the hero already holds
    // at level 1.
    const std::int32_t pointsBefore = hero.AbilityPoints();
    std::vector<std::int32_t> levels;
    auto sub = hero.OnLevelChanged().Subscribe([&](std::int32_t l) { levels.push_back(l); });

    hero.SetLastEnemyKilled(&Victim(220, 0));
    EXPECT_EQ(levels, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(hero.CurrentLevel(), 3);
    EXPECT_EQ(hero.Experience(), 10);  // left over at the last level
    EXPECT_EQ(hero.ExperienceToNextLevel(), 300);
    // At the maximum level the bar reads full, although only 10 of 300 is held.
    EXPECT_FLOAT_EQ(hero.ExperienceNormalized(), 1.0f);
    EXPECT_EQ(hero.AbilityPoints(), pointsBefore + 2);
    EXPECT_EQ(hero.PhysicalDamage(), 58);  // two growths

    hero.SetLastEnemyKilled(&Victim(500, 0));  // the last level ignores payouts
    hero.SetLastEnemyKillAssist(&Victim(500, 0));
    EXPECT_EQ(hero.Experience(), 10);
    EXPECT_EQ(hero.CurrentLevel(), 3);
}

TEST_F(Progression, PayoutsOfKillsAndAssists) {
    struct Case {
        std::string name;
        bool kill;
        std::int32_t xp, gold;
    };
    // A kill pays the victim's own 70 and 45, while an assist pays 25 and 150 and ignores them.
    for (const Case& c : {Case{"kill", true, 70, 45}, Case{"assist", false, 25, 150}}) {
        SCOPED_TRACE(c.name);
        // A threshold of 1000 keeps both payouts short of a level, so Experience still holds the
        // plain sum.
        VYR_Hero_Actor& hero = MakeEarner({1000, 1000});
        Initialize(hero, 2);
        hero.SetCurrentGold(300);
        TestFighter& victim = Victim(70, 45, VYR_ETargetDescription::Minion);
        if (c.kill)
            hero.SetLastEnemyKilled(&victim);
        else
            hero.SetLastEnemyKillAssist(&victim);  // whatever the victim is worth
        EXPECT_EQ(hero.Experience(), c.xp);
        EXPECT_EQ(hero.CurrentGold(), 300 + c.gold);
    }
}

TEST_F(Progression, EachLevelAddsTheTemplateGrowthInFull) {
    auto growth = std::make_shared<HeroTemplate>();
    auto& d = growth->DamageDealerTemplate;
    auto& h = growth->DamageableTemplate;
    auto& m = growth->ManaUserTemplate;
    // Every growth value in this template is different, so a stat that took another one's growth
    // would fail its check. The attack speed growth is negative because it is added to the
    // interval: 1.0 - 0.25 = 0.75 s between attacks.
    d = {.PhysicalDamageScaling = 1,
         .MagicalDamageScaling = 2,
         .AttackSpeedScaling = -0.25f,
         .AutoAttackRangeScaling = 3,
         .CriticalDamageChanceScaling = 4,
         .PhysicalArmorPenetrationScaling = 5,
         .MagicalArmorPenetrationScaling = 0.5f};
    h.HitPointScaling = 50, h.MentalDefenseScaling = 6, h.CrowdControlResistanceScaling = 7,
    h.CourageScaling = 8;
    h.PhysicalDefenseScaling = 9, h.MagicalDefenseScaling = 10,
    h.HitPointRegenerationValueScaling = 11;
    m.ManaScaling = 12, m.ManaRegenerationScaling = 13;
    VYR_Hero_Actor& hero = MakeEarner({100, 100, 100}, growth);
    Initialize(hero, 3);  // level 1 grew the stats once; the initiator overwrites them:
    // From zero, each of these stats must equal its own growth after one level.
    hero.SetPhysicalDamage(0), hero.SetMagicalDamage(0), hero.SetAutoAttackRange(0);
    hero.SetCriticalDamageChance(0), hero.SetPhysicalArmorPenetration(0),
        hero.SetMagicalPenetration(0);
    hero.SetMentalDefense(0), hero.SetCrowdControlResistance(0), hero.SetCourage(0);
    hero.SetPhysicalDefense(0), hero.SetMagicalDefense(0), hero.SetHitPointRegeneration(0);
    hero.SetResourceRegeneration(0);
    hero.SetAutoAttackInterval(1.0f);
    hero.SetHitPointRegenerationInterval(0.5f);
    hero.SetResourceRegenerationDelay(2.0f);
    // Current values sit below the maximum to show how each pool grows. The 50 hit points go to
    // both, 500 to 550 and 300 to 350; for mana only the maximum rises, 100 to 112.
    hero.SetMaxHitPoint(500);
    hero.SetHitPoint(300);
    hero.SetMaxResource(100);
    hero.SetResource(40);
    // Assigning the level directly bypasses experience and applies exactly one growth.
    hero.SetCurrentLevel(2);
    EXPECT_EQ(hero.PhysicalDamage(), 1);
    EXPECT_EQ(hero.MagicalDamage(), 2);
    EXPECT_FLOAT_EQ(hero.AutoAttackInterval(), 0.75f);
    EXPECT_FLOAT_EQ(hero.AutoAttackRange(), 3.0f);
    EXPECT_EQ(hero.CriticalDamageChance(), 4);
    EXPECT_EQ(hero.PhysicalArmorPenetration(), 5);
    EXPECT_FLOAT_EQ(hero.MagicalPenetration(), 0.5f);
    EXPECT_EQ(hero.MaxHitPoint(), 550);
    EXPECT_EQ(hero.HitPoint(), 350);
    EXPECT_FLOAT_EQ(hero.MentalDefense(), 6);
    EXPECT_FLOAT_EQ(hero.CrowdControlResistance(), 7);
    EXPECT_FLOAT_EQ(hero.Courage(), 8);
    EXPECT_FLOAT_EQ(hero.PhysicalDefense(), 9);
    EXPECT_FLOAT_EQ(hero.MagicalDefense(), 10);
    EXPECT_EQ(hero.HitPointRegeneration(), 11);
    EXPECT_EQ(hero.MaxResource(), 112);
    EXPECT_EQ(hero.Resource(), 40);  // current mana is not raised
    EXPECT_EQ(hero.ResourceRegeneration(), 13);
    EXPECT_FLOAT_EQ(hero.HitPointRegenerationInterval(), 0.5f);  // intervals do not grow
    EXPECT_FLOAT_EQ(hero.ResourceRegenerationDelay(), 2.0f);
}

TEST_F(Progression, ALevelGainedWhileDeadGrowsTheMaximumButDoesNotRevive) {
    // A dead hero can still be paid: an assist on a fight it left, or its last projectile.
    auto growth = std::make_shared<HeroTemplate>();
    growth->DamageableTemplate.HitPointScaling = 50;
    VYR_Hero_Actor& hero = MakeEarner({100, 100, 100}, growth);
    Initialize(hero, 3);
    hero.SetMaxHitPoint(500);
    // Killed before the subscription below, so the list could only catch a revival. For a living
    // hero the growth also raises current hit points; here 0 + 50 would bring it back to life.
    hero.SetHitPoint(0);
    std::vector<bool> alive;
    auto sub = hero.OnIsAlive().Subscribe([&](bool a) { alive.push_back(a); });

    // Exactly the 100 required: reaching the threshold is enough, it need not be passed.
    hero.SetLastEnemyKilled(&Victim(100, 0));
    EXPECT_EQ(hero.CurrentLevel(), 2);
    EXPECT_EQ(hero.MaxHitPoint(), 550);
    EXPECT_EQ(hero.HitPoint(), 0);
    EXPECT_FALSE(hero.IsAlive());
    EXPECT_TRUE(alive.empty());
}

TEST_F(Progression, SpendingGold) {
    // Initialize is left out because spending touches neither levels nor the table.
    VYR_Hero_Actor& hero = MakeEarner({100});
    auto& spender = Controller<VYR_HeroGoldSpender_Controller>(hero);
    hero.SetCurrentGold(300);
    EXPECT_TRUE(spender.CanSpendGold(300));
    EXPECT_FALSE(spender.CanSpendGold(301));
    // The argument is the cost to subtract, not the new balance.
    spender.UpdateGold(300);
    EXPECT_EQ(hero.CurrentGold(), 0);

    hero.SetCurrentGold(100);
    std::vector<std::int32_t> reported;
    auto sub = hero.OnGoldUpdate().Subscribe([&](std::int32_t g) { reported.push_back(g); });
    // 100 - 250 = -150 is published before the correction to 0, so listeners to gold must cope
    // with a negative amount. UpdateGold does not refuse the cost; asking CanSpendGold first is up
    // to the caller.
    spender.UpdateGold(250);  // beyond the balance: a moment below zero, then 0
    EXPECT_EQ(reported, (std::vector<std::int32_t>{-150, 0}));
    EXPECT_EQ(hero.CurrentGold(), 0);
}

TEST_F(Progression, MissingLevelTableWarnsAndPaysNoExperience) {
    // Built without MakeEarner, which would set a table.
    VYR_Hero_Actor& hero = MakeHero<VYR_HeroExperienceGetter_Controller>("hero");
    Initialize(hero, 3);
    // Capturing starts after the first frame, so the warning checked below comes from the payout.
    platform::LogCapture log;
    hero.SetLastEnemyKilled(&Victim(100, 0));
    EXPECT_EQ(hero.Experience(), 0);
    EXPECT_TRUE(log.Contains("no level table"));
}

}  // namespace
