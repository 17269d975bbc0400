/*
 * Checks when fighters and heroes enter and leave combat, and what a hero's damage log holds at
 * the moment its death is announced. The fixture lands hits through a true-damage dealer, the
 * combat-state controllers react to them, and the tests read the combat flag, its notices and the
 * number of running countdowns while the world clock is stepped in frames. The last part builds
 * the same hero with its death and combat-state controllers subscribed in three different orders
 * and expects the same recap from each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "combat/damage/VYR_SO_TrueDamageDealer_Controller.h"
#include "combat/state/VYR_Abs_TargetCombatState_Controller.h"
#include "content/heroes/hero_combat_controllers.h"
#include "content/heroes/hero_combat_kit.h"
#include "core/events/VYR_DeathEventListener.h"
#include "support/expect_assert.h"

namespace {

using namespace VYR::Controllers::Target;
using VYR::Controllers::Attack::Implementation::VYR_SO_TrueDamageDealer_Controller;
using vyr_test::TestFighter;
using vyr_test::VYR_Hero_Actor;

// Adds nothing to the template, so the fighter tests exercise the shared base behaviour as it is.
// Its RoutineTag is what Countdowns() searches for.
class FighterCombatState_Controller final
    : public VYR_Abs_TargetCombatState_Controller<TestFighter> {};

class CombatState : public vyr_test::CombatTest {
  protected:
    // The amount goes in through the attacker's physical damage, the stat a true auto-attack deals
    // unreduced. The stat keeps that value after the hit.
    void Hit(VYR::Actor::IFighter& attacker, VYR::Actor::ITargettable& target,
             std::int32_t damage = 5) {
        attacker.SetPhysicalDamage(damage);
        dealer.ApplyDamage(&attacker, &target);
    }
    // Counts over the whole world, not per unit: two tracked fighters in combat give 2. The
    // const_cast lets this const helper reach the world's routines; it only reads a count.
    std::size_t Countdowns() const {
        return const_cast<platform::World&>(world).Routines().RunningCount(
            FighterCombatState_Controller::RoutineTag);
    }
    // With 1000 hit points the default hits of 5 never come near killing the unit. The controller
    // is added after the hit points are set, so it has no part in that first fill.
    TestFighter& MakeTrackedFighter(const std::string& name, ::Team team) {
        TestFighter& f = MakeFighter(name, 1000, team);
        f.gameObject().AddComponent<FighterCombatState_Controller>();
        return f;
    }

    VYR_SO_TrueDamageDealer_Controller dealer{EDamageType::TRUE};
};

// The second hit at t = 9 must move the end of combat from 10 to 19 for both sides. The check at
// 10.2 shows that the first deadline no longer counts, and those at 18.95 and 19.05 close in on
// the new one.
TEST_F(CombatState, LeavesCombatTenSecondsAfterTheLastHitWithOneCountdown) {
    TestFighter& attacker = MakeTrackedFighter("attacker", ::Team::HEAVEN);
    TestFighter& target = MakeTrackedFighter("target", ::Team::HELL);
    std::vector<std::pair<double, bool>> changes;
    auto sub =
        target.OnCombatStateChanged().Subscribe([&](bool s) { changes.emplace_back(Now(), s); });

    Hit(attacker, target);               // t = 0
    EXPECT_TRUE(attacker.IsInCombat());  // hitting an enemy puts the attacker in combat too
    EXPECT_TRUE(target.IsInCombat());
    EXPECT_EQ(Countdowns(), 2u);
    RunUntil(9.0);
    EXPECT_TRUE(target.IsInCombat());
    Hit(attacker, target);        // t = 9
    EXPECT_EQ(Countdowns(), 2u);  // one per controller, never a second one
    RunUntil(10.2);
    EXPECT_TRUE(target.IsInCombat());
    RunUntil(18.95);
    EXPECT_TRUE(target.IsInCombat());
    EXPECT_EQ(Countdowns(), 2u);
    RunUntil(19.05);
    EXPECT_FALSE(target.IsInCombat());
    EXPECT_FALSE(attacker.IsInCombat());
    EXPECT_EQ(Countdowns(), 0u);
    ASSERT_EQ(changes.size(), 2u);  // change-only unit: in at 0, out at about 19
    // The clock moves in frames of 1/60 s, so the exit may fall slightly off 19; the tolerance is
    // two frames.
    EXPECT_NEAR(changes[1].first, 19.0, 1.0 / 30);
}

// The drop from 1000 to 500 has no attacker at all, which shows that the controller watches hit
// points and not hits. Going from 500 to 800 and then 800 to 800 covers a gain and a zero change.
TEST_F(CombatState, OnlyALossOfHitPointsEntersCombat) {
    TestFighter& unit = MakeTrackedFighter("unit", ::Team::HELL);
    unit.SetHitPoint(500);  // any source: a plain assignment
    EXPECT_TRUE(unit.IsInCombat());
    Run(10.1);
    EXPECT_FALSE(unit.IsInCombat());
    unit.SetHitPoint(800);  // a heal
    unit.SetHitPoint(800);  // no change
    EXPECT_FALSE(unit.IsInCombat());
    EXPECT_EQ(Countdowns(), 0u);
}

// Covers three exits that do not wait for the ten seconds. The blow of 2000 exceeds the target's
// 1000 hit points, while the attacker stays in combat because its own countdown still runs.
TEST_F(CombatState, DeathRevivalAndDisablingLeaveCombatAtOnce) {
    TestFighter& attacker = MakeTrackedFighter("attacker", ::Team::HEAVEN);
    TestFighter& target = MakeTrackedFighter("target", ::Team::HELL);
    Hit(attacker, target, 2000);
    EXPECT_FALSE(target.IsAlive());
    EXPECT_FALSE(target.IsInCombat());  // the death exits
    EXPECT_TRUE(attacker.IsInCombat());
    target.SetHitPoint(10);  // revival: a gain, and OnIsAlive(true) exits again
    EXPECT_FALSE(target.IsInCombat());

    auto& controller = Controller<FighterCombatState_Controller>(attacker);
    // Disabling has to stop the countdown as well as clear the flag. The target left combat when
    // it died, so the attacker's countdown was the last one and the count falls to 0.
    controller.SetEnabled(false);
    EXPECT_FALSE(attacker.IsInCombat());
    EXPECT_EQ(controller.OutOfCombatTimer(), 0.0f);
    EXPECT_EQ(Countdowns(), 0u);
    Hit(target, attacker);  // disabled: no longer listens
    EXPECT_FALSE(attacker.IsInCombat());
}

TEST_F(CombatState, AHitWhileLeavingCombatStartsANewCountdown) {
    // A listener of the out-of-combat notice may land a hit at once (an AI re-engaging): the
    // ending countdown must not leave the unit in combat for good.
    TestFighter& unit = MakeTrackedFighter("unit", ::Team::HELL);
    // Limits the listener to one hit. Without it each exit would cause a new loss of hit points
    // and the unit would never stay out of combat.
    bool struck = false;
    auto sub = unit.OnCombatStateChanged().Subscribe([&](bool inCombat) {
        if (inCombat || struck) return;
        struck = true;
        // Runs inside the out-of-combat notice, so the controller is entered again while it is
        // still finishing the old countdown. Losing one point, 900 to 899, is enough to start a
        // new fight.
        unit.SetHitPoint(unit.HitPoint() - 1);
    });
    unit.SetHitPoint(900);  // t = 0: in combat
    RunUntil(10.1);         // the countdown ends, and the listener's hit re-enters at once
    ASSERT_TRUE(struck);
    EXPECT_TRUE(unit.IsInCombat());
    EXPECT_EQ(Countdowns(), 1u);
    // The fight restarted at about t = 10, so its own ten seconds end at about 20.
    RunUntil(20.2);
    EXPECT_FALSE(unit.IsInCombat());
    EXPECT_EQ(Countdowns(), 0u);
}

// Unlike the change-only fighters, the hero repeats its in-combat notice on each hit. The hits
// land at t = 0, 2 and 4 for 10, 11 and 12 damage, so the first and last log entries also prove
// the order.
TEST_F(CombatState, HeroReassertsCombatOnEveryHitAndLogsTheFight) {
    VYR_Hero_Actor& hero =
        MakeHero<Hero::VYR_HeroCombatState_Controller, VYR_HeroCombatDamage_Controller>("hero");
    TestFighter& enemy = MakeFighter("enemy");
    int combatTrue = 0;
    auto sub = hero.OnCombatStateChanged().Subscribe([&](bool s) { combatTrue += s ? 1 : 0; });
    for (int i = 0; i < 3; ++i) {
        Hit(enemy, hero, 10 + i);
        Run(2.0);
    }
    EXPECT_EQ(combatTrue, 3);  // once per hit, not only on the first
    ASSERT_EQ(hero.DamageTakenInCombat().size(), 3u);
    EXPECT_EQ(hero.DamageTakenInCombat()[0]->Damage(), 10);
    EXPECT_EQ(hero.DamageTakenInCombat()[2]->Damage(), 12);
    // The last hit was at t = 4, so combat ends at 14: the log is still whole at 13.9 and is
    // emptied with the exit by 14.1.
    RunUntil(4.0 + 9.9);
    EXPECT_EQ(hero.DamageTakenInCombat().size(), 3u);
    RunUntil(4.0 + 10.1);
    EXPECT_FALSE(hero.IsInCombat());
    EXPECT_TRUE(hero.DamageTakenInCombat().empty());
}

/// A death-channel listener that notes what the death recap would show.
class RecapProbe final : public VYR_DeathEventListener {
  public:
    // Reads the log while the event is being raised, because the log is emptied once the hero
    // leaves combat. A dead fighter that is not a hero is noted as 0.
    void OnEventRaised(VYR::Actor::IFighter* dead) override {
        auto* hero = dynamic_cast<VYR::Actor::IHeroFighter*>(dead);
        seen.push_back(hero ? hero->DamageTakenInCombat().size() : 0);
    }
    // One entry per raised event, so comparing the whole vector also checks that the death was
    // announced exactly once.
    std::vector<std::size_t> seen;
};

using CombatStateDeathTest = CombatState;

// The kit requires a hero model on the object it is given. The message quotes the object's name,
// which lets the caller find the wrong one.
TEST_F(CombatStateDeathTest, TheKitOnAnObjectWithoutAHeroModelIsACallerMistake) {
    platform::GameObject& crate = world.CreateObject("crate");
    EXPECT_ASSERTS(VYR::Combat::AddHeroCombatComponents(crate, {}),
                   "need a VYR_Hero_Actor on \"crate\"");
    EXPECT_TRUE(crate.Components().empty());
}

/// How the hero's death and combat-state controllers end up ordered among the listeners.
enum class Arrangement {
    KitOrder,                  // as the hero template adds them: death first
    DeathControllerReenabled,  // the kit, then the death controller re-enabled: now last
    CombatStateAddedFirst,     // the combat state subscribes before the death controller
};

// The result becomes part of a test name, where GoogleTest accepts letters, digits and
// underscores, so a new name must have no spaces. The final return is reached only by a value
// outside the enumerators.
std::string ArrangementName(Arrangement a) {
    switch (a) {
        case Arrangement::KitOrder:
            return "KitOrder";
        case Arrangement::DeathControllerReenabled:
            return "DeathControllerReenabled";
        case Arrangement::CombatStateAddedFirst:
            return "CombatStateAddedFirst";
    }
    return "Unknown";
}
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as Arrangement.
void PrintTo(Arrangement a, std::ostream* os) {
    *os << ArrangementName(a);
}

class DeathRecap : public CombatState, public ::testing::WithParamInterface<Arrangement> {
  protected:
    // Returns a hero with 30 hit points, which three hits of 10 kill, and with its death
    // controller raising `channel`.
    VYR_Hero_Actor& Arrange(const std::shared_ptr<VYR_DeathEvent>& channel) {
        using VYR::Controllers::Death::VYR_HeroDeath_Controller;
        if (GetParam() == Arrangement::CombatStateAddedFirst) {
            // MakeHero adds the controllers in the order of the template arguments, so that order
            // is the arrangement under test. The kit is not used here, so the channel is handed to
            // the death controller separately.
            VYR_Hero_Actor& hero =
                MakeHero<Hero::VYR_HeroCombatState_Controller, VYR_HeroCombatDamage_Controller,
                         VYR_HeroDeath_Controller>("hero", ::Team::HEAVEN, 30);
            Controller<VYR_HeroDeath_Controller>(hero).SetDeathEvent(channel);
            return hero;
        }
        VYR_Hero_Actor& hero = MakeHero("hero", ::Team::HEAVEN, 30);
        VYR::Combat::AddHeroCombatComponents(hero.gameObject(), {.deathEvent = channel});
        if (GetParam() == Arrangement::DeathControllerReenabled) {
            auto& death = Controller<VYR_HeroDeath_Controller>(hero);
            // Switching off and on again makes the controller subscribe anew, behind the combat
            // state.
            death.SetEnabled(false);
            death.SetEnabled(true);
        }
        return hero;
    }
};

// Two listeners react to the same death: one announces it, the other ends the fight and empties
// the log. The recap must see 3 entries whichever of them is called first, so the third hit has to
// be logged, and the log kept, until the event has been raised.
TEST_P(DeathRecap, SeesEveryHitOfTheFightWhateverTheListenerOrder) {
    auto channel = std::make_shared<VYR_DeathEvent>();
    RecapProbe& recap = world.CreateObject("recap").AddComponent<RecapProbe>();
    recap.SetListenedChannel(channel);
    VYR_Hero_Actor& hero = Arrange(channel);
    TestFighter& enemy = MakeFighter("enemy");
    Hit(enemy, hero, 10);
    Hit(enemy, hero, 10);
    EXPECT_TRUE(hero.IsInCombat());
    EXPECT_TRUE(recap.seen.empty());
    Hit(enemy, hero, 10);  // the killing blow
    EXPECT_FALSE(hero.IsAlive());
    EXPECT_EQ(recap.seen, (std::vector<std::size_t>{3}));  // all three hits, the last included
    EXPECT_FALSE(hero.IsInCombat());                       // then the fight is over
    EXPECT_TRUE(hero.DamageTakenInCombat().empty());
}

// The last argument names each instance after its arrangement, for example one ending in
// /KitOrder, instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Orders, DeathRecap,
                         ::testing::Values(Arrangement::KitOrder,
                                           Arrangement::DeathControllerReenabled,
                                           Arrangement::CombatStateAddedFirst),
                         [](const auto& info) { return ArrangementName(info.param); });

}  // namespace
