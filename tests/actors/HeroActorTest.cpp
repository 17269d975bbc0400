/*
 * Drives a hero model through its setters and checks two things: the values its getters return
 * afterwards and the events it raises. A test makes heroes and plain fighter targets in the
 * fixture's world, subscribes handlers that record into a list, calls setters in a fixed order and
 * compares the list. Many setters depend on earlier ones, such as a maximum before a value or a
 * damage record before its attacker, so the order of calls matters. A table test sorts the
 * properties into those that raise on change and those that raise on each set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/hero/VYR_AI_Hero_Actor.h"
#include "actors/hero/VYR_AI_Hero_Jelina_Actor.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "core/TestFighter.h"
#include "platform/scene/world.h"

using namespace VYR::Actor;
using namespace VYR::Actor::Hero;

namespace {

// Googletest builds a new fixture for each test, so the world and the trace start empty.
// Subscriptions are locals of the test bodies and are therefore destroyed before the world that
// holds the heroes' events.
class HeroActorTest : public ::testing::Test {
  protected:
    // The default template argument lets most tests write MakeHero(), while the Jelina and AI
    // tests name their model. Each call creates a separate object, so loops can ask for a fresh
    // hero under the same name.
    template <class Model = VYR_Hero_Actor>
    Model& MakeHero(const std::string& name = "hero") {
        return world.CreateObject(name).AddComponent<Model>();
    }
    // Serves as target, attacker or killer. The position matters only to the distance tests; the
    // others pass {}, which is the origin.
    vyr_test::TestFighter& MakeTarget(const glm::vec3& position) {
        auto& target = world.CreateObject("target").AddComponent<vyr_test::TestFighter>();
        target.transform().SetPosition(position);
        return target;
    }

    platform::World world;
    // Handlers of different events push into this one list, so a comparison checks the order
    // between events as well as their number.
    std::vector<std::string> trace;
};

// No setter runs first, so these are the values any caller finds on a new hero. It can be targeted
// yet does not count as alive, because it has no hit points until they are set.
TEST_F(HeroActorTest, NewHeroStartsAsDescribed) {
    VYR_Hero_Actor& hero = MakeHero();
    EXPECT_TRUE(hero.AI());
    EXPECT_TRUE(hero.IsTargettable());
    EXPECT_FALSE(hero.IsAlive());
    EXPECT_EQ(hero.HitPoint(), 0);
    EXPECT_EQ(hero.CurrentLevel(), 0);
    EXPECT_EQ(hero.AbilityPoints(), 0);
    EXPECT_EQ(hero.TrueDamage(), 0);
    EXPECT_TRUE(hero.DamageTakenInCombat().empty());
    EXPECT_TRUE(hero.TotalDamageTaken().empty());
    EXPECT_TRUE(hero.TotalDamageDealt().empty());
    EXPECT_EQ(hero.TargetInRange(), nullptr);
    EXPECT_FALSE(hero.ComponentsMap().HeroNavigationController);
}

TEST_F(HeroActorTest, EachLevelChangeGrantsExactlyOnePoint) {
    VYR_Hero_Actor& hero = MakeHero();
    // Level and points handlers share the trace, so the expected list also fixes that the level is
    // announced before the point it grants.
    auto levels = hero.OnLevelChanged().Subscribe(
        [&](int l) { trace.push_back("level " + std::to_string(l)); });
    auto points = hero.OnAbilityPointsChanged().Subscribe(
        [&](int p) { trace.push_back("points " + std::to_string(p)); });

    hero.SetCurrentLevel(1);  // the first assignment at creation counts as a change
    hero.SetCurrentLevel(1);  // same level: nothing
    hero.SetCurrentLevel(2);
    // Three calls give four entries: 0 to 1 reports a level and a point, the repeated 1 is silent,
    // and 1 to 2 reports again.
    EXPECT_EQ(trace, (std::vector<std::string>{"level 1", "points 1", "level 2", "points 2"}));
    EXPECT_EQ(hero.AbilityPoints(), 2);
}

TEST_F(HeroActorTest, AbilityPointsNeverGoBelowZero) {
    VYR_Hero_Actor& hero = MakeHero();
    std::vector<int> reported;
    auto sub = hero.OnAbilityPointsChanged().Subscribe([&](int p) { reported.push_back(p); });
    // The request is compared before it is clamped: -3 differs from the stored 0, so the event is
    // raised and reports 0, although the stored value stays the same.
    hero.SetAbilityPoints(-3);
    EXPECT_EQ(hero.AbilityPoints(), 0);
    hero.SetAbilityPoints(2);
    hero.SetAbilityPoints(2);  // change-only on the requested value
    hero.SetAbilityPoints(-1);
    EXPECT_EQ(hero.AbilityPoints(), 0);
    // One entry each for -3 (read as 0), 2 and -1 (read as 0); the repeated 2 adds none.
    EXPECT_EQ(reported, (std::vector<int>{0, 2, 0}));
}

TEST_F(HeroActorTest, ExperienceReportsTheNormalizedValue) {
    VYR_Hero_Actor& hero = MakeHero();
    std::vector<float> reported;
    auto sub = hero.OnExperienceChanged().Subscribe([&](float v) { reported.push_back(v); });
    // The cap decides whether the ratio or the fixed 1 is reported, so it is set before any
    // experience. Level 1 is below 15, which selects the ratio.
    hero.SetMaxLevel(15);
    hero.SetCurrentLevel(1);
    hero.SetExperience(40);  // requirement still unknown: reads empty, not NaN
    hero.SetExperienceToNextLevel(200);
    // 50 / 200 = 0.25. The same value on the next line is not reported again.
    hero.SetExperience(50);
    hero.SetExperience(50);
    // Reaching the cap does not report by itself; the expected list gains its 1 from the
    // SetExperience call that follows.
    hero.SetCurrentLevel(15);
    // The plain ratio would be 7 / 200 = 0.035, so a reported 1 can only come from the level cap.
    hero.SetExperience(7);  // at the cap: 1 whatever the numbers
    EXPECT_EQ(reported, (std::vector<float>{0.0f, 0.25f, 1.0f}));
    EXPECT_FLOAT_EQ(hero.ExperienceNormalized(), 1.0f);
}

TEST_F(HeroActorTest, LaunchDirectionIsMirroredForHeavenAndDefaultsToForward) {
    // The requested vector goes to the setter and the stored one is what the getter must then
    // return. A zero request selects the hero's forward direction, which is not mirrored: Heaven
    // with {0, 0} stores {1, 0}, not {-1, 0}.
    struct Case {
        Team team;
        glm::vec2 requested;
        glm::vec2 stored;
    };
    // The hero faces +x: forward (x, z) = (1, 0).
    const Case cases[] = {
        {Team::HEAVEN, {1, 0}, {-1, 0}}, {Team::HEAVEN, {0.5f, -2}, {-0.5f, 2}},
        {Team::HELL, {1, 0}, {1, 0}},    {Team::HEAVEN, {0, 0}, {1, 0}},
        {Team::HELL, {0, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        // A new hero per case keeps the team and direction of the previous row from leaking into
        // this one.
        VYR_Hero_Actor& hero = MakeHero();
        // Rotation and team are both inputs to the stored direction, so they must be set before
        // the launch direction is.
        hero.transform().SetRotation(platform::YawRotation(90.0f));
        hero.SetTeam(c.team);
        hero.SetAbilityLaunchDirection(c.requested);
        // A tolerance is needed because the forward vector comes from a floating-point rotation
        // and need not be exactly 1 and 0.
        EXPECT_NEAR(hero.AbilityLaunchDirection().x, c.stored.x, 1e-5f) << int(c.team);
        EXPECT_NEAR(hero.AbilityLaunchDirection().y, c.stored.y, 1e-5f) << int(c.team);
    }
}

TEST_F(HeroActorTest, RangesMeasureTheTargetDistance) {
    VYR_Hero_Actor& hero = MakeHero();
    hero.SetAutoAttackRange(6.0f);
    // Without a target the distance reads 0, which would lie inside both ranges. The range checks
    // must therefore look for a target as well as compare distances.
    EXPECT_FALSE(hero.IsTargetInAttackRange());
    EXPECT_FALSE(hero.IsTargetInChasingRange());
    EXPECT_EQ(hero.DistanceFromTarget(), 0.0f);

    auto& target = MakeTarget({0, 0, 15});
    hero.SetTargetInRange(&target);
    // The hero stands at the origin, so 15 along z is the whole distance: inside the chasing range
    // but beyond the attack range of 6.
    EXPECT_FLOAT_EQ(hero.DistanceFromTarget(), 15.0f);
    EXPECT_TRUE(hero.IsTargetInChasingRange());  // exactly 15 is inside
    EXPECT_FALSE(hero.IsTargetInAttackRange());
    target.transform().SetPosition({0, 0, 15.01f});
    EXPECT_FALSE(hero.IsTargetInChasingRange());
    // sqrt(3 * 3 + 4 * 4) = 5, within 6. A distance that ignored height would give 4 and fail the
    // last check.
    target.transform().SetPosition({0, 3, 4});  // full 3D distance: 5
    EXPECT_TRUE(hero.IsTargetInAttackRange());
    EXPECT_FLOAT_EQ(hero.DistanceFromTarget(), 5.0f);
}

TEST_F(HeroActorTest, DestroyedTargetReadsAsNoTarget) {
    VYR_Hero_Actor& hero = MakeHero();
    auto& target = MakeTarget({0, 0, 2});
    hero.SetTargetInRange(&target);
    world.Destroy(target.gameObject());
    // The step gives the destruction time to take effect before the target is read, so the test
    // does not rely on Destroy working at once.
    world.Step(1.0f / 60);
    // The hero must not hand out a dangling pointer: once its target is gone, the getter returns
    // null and the range check below is false.
    EXPECT_EQ(hero.TargetInRange(), nullptr);
    EXPECT_FALSE(hero.IsTargetInChasingRange());
}

TEST_F(HeroActorTest, HitPointsFollowTheSharedRuleAndDeathNamesTheLastAttacker) {
    VYR_Hero_Actor& hero = MakeHero();
    auto& enemy = MakeTarget({});
    auto a = hero.OnHealthChanged().Subscribe(
        [&](int d) { trace.push_back("health " + std::to_string(d)); });
    auto b =
        hero.OnIsFullHealth().Subscribe([&](bool f) { trace.push_back(f ? "full" : "not full"); });
    auto c = hero.OnIsAlive().Subscribe([&](bool v) { trace.push_back(v ? "alive" : "dead"); });
    auto d = hero.OnIsDead().Subscribe([&](IAttacker* killer, IFighter* victim) {
        // Both pointers are compared by address. A wrong killer shows up as "?" in the trace, and
        // a wrong victim drops the suffix.
        trace.push_back(std::string("killed by ") + (killer == &enemy ? "enemy" : "?") +
                        (victim == &hero ? " victim hero" : ""));
    });
    // The maximum comes first because hit points are clamped to it and the full-health report
    // depends on it.
    hero.SetMaxHitPoint(500);
    hero.SetHitPoint(600);  // clamped, reports the requested change
    EXPECT_EQ(hero.HitPoint(), 500);
    // Damage and attacker are recorded before the hit points drop, since the death event raised by
    // SetHitPoint(0) names the attacker stored at that moment.
    hero.SetLastDamageReceived(MakeDamageInt(500, EDamageType::PHYSICAL));
    hero.SetLastAttacker(&enemy);
    hero.SetHitPoint(0);
    hero.SetHitPoint(0);
    // From 0, a request of 600 reports +600 while 500 is stored; dropping to 0 then reports 0 -
    // 500 = -500. The repeated 0 raises health and fullness again, but neither "dead" nor the
    // kill, so one death is announced once.
    EXPECT_EQ(trace, (std::vector<std::string>{"health 600", "full", "alive", "health -500",
                                               "not full", "dead", "killed by enemy victim hero",
                                               "health 0", "not full"}));
}

TEST_F(HeroActorTest, EveryAttackerSetRaisesGetHitWithTheHitThatLanded) {
    VYR_Hero_Actor& hero = MakeHero();
    auto& enemy = MakeTarget({});
    std::vector<int> hits;
    auto sub = hero.OnGetHit().Subscribe([&](IFighter* attacker, DamageIntPtr hit) {
        EXPECT_EQ(attacker, &enemy);
        // The -1 marks a missing damage record, so a null pointer fails the comparison below
        // instead of crashing the handler.
        hits.push_back(hit ? hit->Damage() : -1);
    });
    // The attacker setter raises the event with the damage stored so far, so each hit must set its
    // damage first. In the opposite order the handler would see the previous hit.
    hero.SetLastDamageReceived(MakeDamageInt(30, EDamageType::MAGICAL));
    hero.SetLastAttacker(&enemy);
    hero.SetLastDamageReceived(MakeDamageInt(12, EDamageType::PHYSICAL));
    hero.SetLastAttacker(&enemy);  // same attacker: still raised
    EXPECT_EQ(hits, (std::vector<int>{30, 12}));
}

TEST_F(HeroActorTest, ManaClampsAtTheMaximumOnly) {
    VYR_Hero_Actor& hero = MakeHero();
    auto a = hero.OnResourceChanged().Subscribe(
        [&](int v) { trace.push_back("mana " + std::to_string(v)); });
    auto b =
        hero.OnResourceFull().Subscribe([&](bool f) { trace.push_back(f ? "full" : "not full"); });
    hero.SetMaxResource(300);
    // 350 is cut to 300, and the event carries the stored 300. This differs from hit points, whose
    // event carries the requested change.
    hero.SetResource(350);
    hero.SetResource(-20);  // no lower clamp
    // Each set reports the amount first and then whether it is full.
    EXPECT_EQ(trace, (std::vector<std::string>{"mana 300", "full", "mana -20", "not full"}));
}

TEST_F(HeroActorTest, PulsesRaiseOnEveryRequestAndReadFalseAfterwards) {
    VYR_Hero_Actor& hero = MakeHero();
    int recalls = 0, lookups = 0;
    bool seenDuringRaise = false;
    auto a = hero.OnRecallCancel().Subscribe([&](bool v) {
        EXPECT_TRUE(v);
        // Read inside the handler, the flag is still true; it falls back to false only after the
        // raise.
        seenDuringRaise = hero.IsRecallCanceled();
        ++recalls;
    });
    auto b = hero.OnIsLookingForTarget().Subscribe([&] { ++lookups; });
    // Two rounds show that the flag has reset after the first pulse; otherwise the second request
    // could pass for no change.
    for (int i = 0; i < 2; ++i) {
        hero.SetIsRecallCanceled(true);
        hero.SetIsLookingForTarget(true);
    }
    // A false request is not a pulse, so the count stays at 2.
    hero.SetIsRecallCanceled(false);
    EXPECT_EQ(recalls, 2);
    EXPECT_EQ(lookups, 2);
    EXPECT_TRUE(seenDuringRaise);
    EXPECT_FALSE(hero.IsRecallCanceled());
    EXPECT_FALSE(hero.IsLookingForTarget());
}

// Setting the same value twice: a change-only event is raised once, an every-set event twice.
TEST_F(HeroActorTest, EventKindsOfTheProperties) {
    // One row per property: listen attaches a counter to its event, set assigns a fixed value, and
    // expected is the count after two identical sets, 1 for change-only and 2 for every-set. A new
    // property needs a value that differs from its initial one if it is change-only.
    struct Case {
        const char* property;
        std::function<platform::Subscription(VYR_Hero_Actor&, int&)> listen;
        std::function<void(VYR_Hero_Actor&)> set;
        int expected;
    };
    // The generic handler accepts whatever arguments an event passes, so one helper serves every
    // row. It keeps a reference to n, which must outlive the subscription.
    auto count = [](auto& event, int& n) { return event.Subscribe([&n](auto&&...) { ++n; }); };
    const Case cases[] = {
        {"IsTargettable", [&](auto& h, int& n) { return count(h.OnIsTargettable(), n); },
         [](auto& h) { h.SetIsTargettable(false); }, 1},
        {"IsMoving", [&](auto& h, int& n) { return count(h.OnIsMoving(), n); },
         [](auto& h) { h.SetIsMoving(true); }, 1},
        {"Speed", [&](auto& h, int& n) { return count(h.OnSpeedChange(), n); },
         [](auto& h) { h.SetSpeed(3.5f); }, 1},
        {"IsStealth", [&](auto& h, int& n) { return count(h.OnStealthChanged(), n); },
         [](auto& h) { h.SetIsStealth(true); }, 1},
        {"CurrentNavigationLayer",
         [&](auto& h, int& n) { return count(h.OnNavigationLayerChanged(), n); },
         [](auto& h) { h.SetCurrentNavigationLayer(6); }, 1},
        {"CurrentGold", [&](auto& h, int& n) { return count(h.OnGoldUpdate(), n); },
         [](auto& h) { h.SetCurrentGold(300); }, 1},
        {"ExperienceToNextLevel",
         [&](auto& h, int& n) { return count(h.OnExperienceToNextLevelChanged(), n); },
         [](auto& h) { h.SetExperienceToNextLevel(280); }, 1},
        {"HeroKills", [&](auto& h, int& n) { return count(h.OnKDAChanged(), n); },
         [](auto& h) { h.SetHeroKills(1); }, 1},
        {"Deaths", [&](auto& h, int& n) { return count(h.OnKDAChanged(), n); },
         [](auto& h) { h.SetDeaths(1); }, 1},
        {"HeroAssists", [&](auto& h, int& n) { return count(h.OnKDAChanged(), n); },
         [](auto& h) { h.SetHeroAssists(1); }, 1},
        {"MinionKills", [&](auto& h, int& n) { return count(h.OnKDAChanged(), n); },
         [](auto& h) { h.SetMinionKills(1); }, 1},
        {"TowerKills", [&](auto& h, int& n) { return count(h.OnKDAChanged(), n); },
         [](auto& h) { h.SetTowerKills(1); }, 1},
        {"MaxHitPoint", [&](auto& h, int& n) { return count(h.OnMaxHealthChanged(), n); },
         [](auto& h) { h.SetMaxHitPoint(100); }, 2},
        {"IsInCombat", [&](auto& h, int& n) { return count(h.OnCombatStateChanged(), n); },
         [](auto& h) { h.SetIsInCombat(true); }, 2},
        {"IsInvulnerable", [&](auto& h, int& n) { return count(h.OnInvulnerable(), n); },
         [](auto& h) { h.SetIsInvulnerable(true); }, 2},
        {"MaxResource", [&](auto& h, int& n) { return count(h.OnMaxResourceChanged(), n); },
         [](auto& h) { h.SetMaxResource(100); }, 2},
        {"Resource", [&](auto& h, int& n) { return count(h.OnResourceChanged(), n); },
         [](auto& h) { h.SetResource(0); }, 2},
        {"LastEnemyHit", [&](auto& h, int& n) { return count(h.OnEnemyHit(), n); },
         [](auto& h) { h.SetLastEnemyHit(nullptr); }, 2},
        {"LastEnemyKilled", [&](auto& h, int& n) { return count(h.OnEnemyKill(), n); },
         [](auto& h) { h.SetLastEnemyKilled(nullptr); }, 2},
        {"LastEnemyKillAssist", [&](auto& h, int& n) { return count(h.OnEnemyKillAssist(), n); },
         [](auto& h) { h.SetLastEnemyKillAssist(nullptr); }, 2},
    };
    for (const Case& c : cases) {
        // A fresh hero makes the first set a real change in the change-only rows, and keeps the
        // kill, death and assist rows, which share one event, independent.
        VYR_Hero_Actor& hero = MakeHero();
        // Declared before the subscription so that it is destroyed after it, as the handler writes
        // to it by reference.
        int raised = 0;
        platform::Subscription sub = c.listen(hero, raised);
        c.set(hero);
        c.set(hero);
        EXPECT_EQ(raised, c.expected) << c.property;
    }
}

TEST_F(HeroActorTest, TargetChangesAreReportedByIdentity) {
    VYR_Hero_Actor& hero = MakeHero();
    // Both targets have the same name and position, so only their addresses can tell them apart.
    auto& first = MakeTarget({});
    auto& second = MakeTarget({});
    std::vector<ITargettable*> reported;
    auto sub = hero.OnTargetChange().Subscribe([&](ITargettable* t) { reported.push_back(t); });
    hero.SetTargetInRange(&first);
    hero.SetTargetInRange(&first);
    hero.SetTargetInRange(&second);
    hero.SetTargetInRange(nullptr);
    // Four calls give three entries: the repeated first target is silent, and clearing to null
    // counts as a change.
    EXPECT_EQ(reported, (std::vector<ITargettable*>{&first, &second, nullptr}));
}

TEST_F(HeroActorTest, JelinaReportsEnteringAndLeavingQueenMode) {
    auto& jelina = MakeHero<VYR_Hero_Jelina_Actor>();
    std::vector<bool> reported;
    auto sub = jelina.OnEnterQueenMode().Subscribe([&](bool v) { reported.push_back(v); });
    jelina.SetIsQueenMode(true);
    jelina.SetIsQueenMode(true);
    jelina.SetIsQueenMode(false);
    // The mode starts off, so the first true is a change, the second is not, and leaving reports
    // false.
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

// Works through the ILaneNPC reference, so it compiles only for models that implement that
// interface.
template <class Model>
void ExpectAttackPulsesOnEveryTrue(Model& hero) {
    ILaneNPC& lane = hero;
    int attacks = 0;
    auto sub = lane.OnAttack().Subscribe([&](bool v) {
        EXPECT_TRUE(v);
        ++attacks;
    });
    lane.SetHasAttacked(true);
    lane.SetHasAttacked(true);
    lane.SetHasAttacked(false);  // ignored
    EXPECT_EQ(attacks, 2);
    // The true value stays readable after the raise and the ignored false does not clear it,
    // unlike the recall and lookup pulses of the hero.
    EXPECT_TRUE(lane.HasAttacked());
    lane.SetLane(VYR::Tower::TowerLane::Bot);
    EXPECT_EQ(lane.Lane(), VYR::Tower::TowerLane::Bot);
}

TEST_F(HeroActorTest, AIHeroesAreLaneUnits) {
    auto& adae = MakeHero<VYR_AI_Hero_Actor>();
    auto& jelina = MakeHero<VYR_AI_Hero_Jelina_Actor>();
    ExpectAttackPulsesOnEveryTrue(adae);
    ExpectAttackPulsesOnEveryTrue(jelina);
    // Both stay hero models, found through their interfaces.
    EXPECT_EQ(jelina.gameObject().GetComponent<VYR_Hero_Jelina_Actor>(), &jelina);
    // Lookup by interface must return the very same component, not a second one added beside it.
    EXPECT_EQ(adae.gameObject().GetComponent<IHeroFighter>(), &adae);
    EXPECT_EQ(adae.gameObject().GetComponent<ILaneNPC>(), &adae);
    // A plain hero has no lane interface, so this lookup is what separates AI heroes from the
    // others.
    EXPECT_EQ(MakeHero().gameObject().GetComponent<ILaneNPC>(), nullptr);
}

}  // namespace
