/*
 * Deals real hits through one shared true-damage dealer and checks which hero is paid a kill, an
 * assist or a death. Tracked heroes carry the attacked-targets, enemy-attackers and KDA
 * controllers together, so a single hit can feed the hitter's list, the victim's list and the
 * score. Plain fighters stand in as victims, or as attackers that have no score of their own. Time
 * moves only through Run and RunUntil, so the expiry checks rest on the exact order of hits and
 * waits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "combat/damage/VYR_SO_TrueDamageDealer_Controller.h"
#include "content/heroes/hero_combat_controllers.h"
#include "platform/log/log.h"

namespace {

using namespace VYR::Controllers::Attack;
using VYR::Controllers::Attack::Implementation::VYR_SO_TrueDamageDealer_Controller;
using vyr_test::TestFighter;
using vyr_test::VYR_Hero_Actor;

// Both texts are counted in the captured log, so they have to stay the same as what the
// controllers write.
constexpr const char* kKillLine = "A target a Died and I Killed it";
constexpr const char* kAssistLine = "A target a Died but I am only an assister";

class Tracking : public vyr_test::CombatTest {
  protected:
    // Writes the damage into the attacker before each blow, so no amount carries over from an
    // earlier hit. The default of 1 marks a target as hit while leaving it alive; killing blows
    // pass far more than the victim's hit points.
    void Hit(VYR::Actor::IFighter& attacker, VYR::Actor::ITargettable& target,
             std::int32_t damage = 1) {
        attacker.SetPhysicalDamage(damage);
        dealer.ApplyDamage(&attacker, &target);
    }
    // The team defaults to HEAVEN, so a hero meant as the enemy has to be made with HELL.
    VYR_Hero_Actor& MakeTracker(const std::string& name, ::Team team = ::Team::HEAVEN) {
        return MakeHero<VYR_Hero_AttackedTargets_Controller, VYR_Hero_EnemyAttackers_Controller,
                        VYR_Hero_KDA_Controller>(name, team);
    }
    // A tracked target should carry one death subscription per entry, so this count shows both a
    // doubled subscription and one left behind.
    static std::size_t DeathListeners(VYR::Actor::IKillable& unit) {
        return unit.OnIsDead().ListenerCount();
    }

    VYR_SO_TrueDamageDealer_Controller dealer{EDamageType::TRUE};
};

TEST_F(Tracking, AssistCountsOnlyWithinTenSecondsOfTheLastRefresh) {
    struct Case {
        double killAt;
        int assists;
    };
    // The hits land at 0 and 6.5 s. A kill at 15 s is 8.5 s after the refresh and still pays,
    // though 15 s after the first hit; at 18 s the gap is 11.5 s and the entry has gone.
    for (const Case c : {Case{15.0, 1}, Case{18.0, 0}}) {
        SCOPED_TRACE(c.killAt);
        const double t0 = Now();  // each case from its own start
        VYR_Hero_Actor& a = MakeTracker("A");
        VYR_Hero_Actor& v = MakeTracker("V", ::Team::HELL);
        TestFighter& minion = MakeFighter("minion", 100, ::Team::HEAVEN);
        Hit(a, v);
        RunUntil(t0 + 6.5);
        Hit(a, v);
        RunUntil(t0 + c.killAt);
        Hit(minion, v, 10000);
        EXPECT_EQ(a.HeroAssists(), c.assists);
        EXPECT_EQ(a.LastEnemyKillAssist(), c.assists ? &v : nullptr);
        EXPECT_EQ(a.HeroKills(), 0);  // nobody gets the kill
        EXPECT_EQ(v.Deaths(), 1);
        Run(5.0);
    }
}

TEST_F(Tracking, EntriesAndTheirDeathSubscriptionsLiveTogether) {
    VYR_Hero_Actor& a = MakeTracker("A");
    TestFighter& t = MakeFighter("target", 100);
    Hit(a, t);  // t = 0
    ASSERT_EQ(a.EnemiesThatIHit().size(), 1u);
    EXPECT_EQ(DeathListeners(t), 1u);
    RunUntil(0.5);
    Hit(a, t);  // a refresh adds nothing; the entry now lives 10 to 11 s from it
    EXPECT_EQ(a.EnemiesThatIHit().size(), 1u);
    EXPECT_EQ(DeathListeners(t), 1u);
    // The bounds fit a countdown that steps on whole seconds: the refresh at 0.5 sets 10, the step
    // at 1 leaves 9, the step at 10 leaves 0 and the step at 11 drops the entry.
    RunUntil(10.9);
    EXPECT_EQ(a.EnemiesThatIHit().size(), 1u);
    EXPECT_EQ(DeathListeners(t), 1u);
    RunUntil(11.1);  // the first countdown step after the timer reached 0
    EXPECT_TRUE(a.EnemiesThatIHit().empty());
    EXPECT_EQ(DeathListeners(t), 0u);

    Hit(a, t);
    t.SetHitPoint(0);  // dies to something else: the entry goes about a second later
    EXPECT_EQ(a.EnemiesThatIHit().size(), 1u);
    Run(2.1);
    EXPECT_TRUE(a.EnemiesThatIHit().empty());
    EXPECT_EQ(DeathListeners(t), 0u);

    // Brought back to life so that the next hit makes a new entry, which the disabling below then
    // has to clean up.
    t.SetHitPoint(100);
    Hit(a, t);
    EXPECT_EQ(DeathListeners(t), 1u);
    Controller<VYR_Hero_AttackedTargets_Controller>(a).SetEnabled(false);  // drops every entry
    EXPECT_TRUE(a.EnemiesThatIHit().empty());
    EXPECT_EQ(DeathListeners(t), 0u);
}

TEST_F(Tracking, EveryKillingBlowIsCreditedWithTheLogLine) {
    VYR_Hero_Actor& a = MakeTracker("A");
    platform::LogCapture log;
    for (int i = 0; i < 4; ++i) {
        TestFighter& t = MakeFighter("minion " + std::to_string(i), 50);
        // Minions 1 and 3 are at 40 of 50 when the killing blow lands, while 0 and 2 have no entry
        // before it. Credit must not depend on an earlier hit.
        if (i % 2) Hit(a, t, 10);  // some were hit before, some die to the first hit
        Hit(a, t, 1000);
        EXPECT_EQ(a.LastEnemyKilled(), &t);
    }
    EXPECT_EQ(a.MinionKills(), 4);
    EXPECT_EQ(log.Count(kKillLine), 4);
    EXPECT_EQ(log.Count(kAssistLine), 0);
}

TEST_F(Tracking, KillerTakesTheKillAndEarlierHittersAHeroAssistOnly) {
    VYR_Hero_Actor& first = MakeTracker("first");
    VYR_Hero_Actor& second = MakeTracker("second");
    VYR_Hero_Actor& victim = MakeTracker("victim", ::Team::HELL);
    TestFighter& minion = MakeFighter("minion", 100);
    platform::LogCapture log;
    // These two light hits make the first hero an assister in both deaths; only the hero victim
    // turns that into a score.
    Hit(first, victim);
    Hit(first, minion);
    Hit(second, minion, 1000);  // a minion kill: no assist for the other hero
    Hit(second, victim, 10000);
    EXPECT_EQ(second.HeroKills(), 1);
    EXPECT_EQ(second.MinionKills(), 1);
    EXPECT_EQ(second.LastEnemyKilled(), &victim);
    EXPECT_EQ(first.HeroAssists(), 1);
    EXPECT_EQ(first.MinionKills(), 0);
    EXPECT_EQ(first.HeroKills(), 0);
    EXPECT_EQ(log.Count(kKillLine), 2);
    EXPECT_EQ(log.Count(kAssistLine), 2);  // the minion's death too, though it pays nothing
}

TEST_F(Tracking, ScoreSheetCountsKillsByVictimKind) {
    struct Case {
        VYR_ETargetDescription kind;
        int heroKills, towerKills, minionKills;
    };
    VYR_Hero_Actor& a = MakeTracker("A");
    int heroKills = 0, towerKills = 0, minionKills = 0, changes = 0;
    auto sub = a.OnKDAChanged().Subscribe([&] { ++changes; });
    for (const Case c :
         {Case{VYR_ETargetDescription::Hero, 1, 0, 0}, Case{VYR_ETargetDescription::Tower, 0, 1, 0},
          Case{VYR_ETargetDescription::Minion, 0, 0, 1},
          Case{VYR_ETargetDescription::Monster, 0, 0, 1}}) {
        TestFighter& victim = MakeFighter("victim", 10);
        // The kind is set before the blow because the score is chosen by it when the victim dies.
        // Monsters are counted with the minions.
        victim.SetTargetDescription(c.kind);
        Hit(a, victim, 100);
        heroKills += c.heroKills, towerKills += c.towerKills, minionKills += c.minionKills;
        EXPECT_EQ(a.HeroKills(), heroKills);
        EXPECT_EQ(a.TowerKills(), towerKills);
        EXPECT_EQ(a.MinionKills(), minionKills);
    }
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(a.HeroAssists(), 0);
    EXPECT_EQ(a.Deaths(), 0);
}

TEST_F(Tracking, OwnDeathsAreCountedOncePerDeath) {
    VYR_Hero_Actor& hero = MakeTracker("hero");
    TestFighter& tower = MakeFighter("tower", 100);
    for (int i = 1; i <= 2; ++i) {
        Hit(tower, hero, 10000);
        Hit(tower, hero, 10000);  // on the dead hero: no second death
        EXPECT_EQ(hero.Deaths(), i);
        // Refilling the hit points revives the hero, so the second round can produce a new death.
        hero.SetHitPoint(hero.MaxHitPoint());
    }
}

TEST_F(Tracking, RepeatedAttackerHoldsOneEntryKeptFresh) {
    VYR_Hero_Actor& hero = MakeTracker("hero");
    TestFighter& tower = MakeFighter("tower", 100);
    TestFighter& minion = MakeFighter("minion", 100);
    for (int second = 0; second < 15; ++second) {
        RunUntil(second);
        Hit(tower, hero);
        Run(0.5);
        ASSERT_EQ(hero.EnemiesThatHitMe().size(), 1u);
        // Read half a second after the hit, the timer is 10, or 9 if a countdown step fell in
        // between.
        EXPECT_TRUE(hero.EnemiesThatHitMe()[0]->Timer == 9 ||
                    hero.EnemiesThatHitMe()[0]->Timer == 10);
    }
    Hit(minion, hero);
    EXPECT_EQ(hero.EnemiesThatHitMe().size(), 2u);
    tower.SetHitPoint(0);  // the attacker's death does not shorten its entry
    // The clock goes from 14.5 to 23.9 s: the tower's entry is 9.9 s old and the minion's 9.4 s,
    // so both remain. The next run ends at 25.6 s, past the end of both.
    Run(9.4);
    EXPECT_EQ(hero.EnemiesThatHitMe().size(), 2u);
    Run(1.7);  // the tower's entry, refreshed at t = 14, goes at about t = 25
    EXPECT_TRUE(hero.EnemiesThatHitMe().empty());
}

}  // namespace
