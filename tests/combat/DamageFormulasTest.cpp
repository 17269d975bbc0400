/*
 * Checks the amount each of the eight damage formulas deals and what a hit does to the target
 * around that amount. Tests set the stats of an attacker and a target with Arm or directly, land a
 * hit through the fixture's Hit, which picks the dealer and returns the recorded damage, and then
 * compare hit points, notices and log entries. Critical draws come from the world's random source,
 * so the tests copy that source before a hit to know what the formula will draw. Negative damage
 * stands for healing throughout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "combat/damage/VYR_SO_FlatMagicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_FlatPhysicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_FlatTrueDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_MagicDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_PhysicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_RatioMagicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_RatioPhysicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_TrueDamageDealer_Controller.h"
#include "platform/log/log.h"
#include "support/expect_assert.h"

namespace {

using namespace VYR::Controllers::Attack::Implementation;
using vyr_test::TestFighter;

// Both sides of a hit in one place: Arm gives the two defences to the target and the rest to the
// attacker. Everything defaults to zero, so a case names just the stats that matter to it.
// Physical penetration is whole while magical penetration has a fraction, which is why rounding
// matters more in the magical cases.
struct Stats {
    std::int32_t physicalDamage = 0, magicalDamage = 0, penetration = 0, critChance = 0;
    float magicalPenetration = 0;
    float physicalDefense = 0, magicalDefense = 0;
};

// The first three are auto-attacks, which take their amount from the attacker's stats. The other
// five are abilities and also receive an ability damage.
enum class Dealer {
    Physical,
    Magic,
    True,
    FlatPhysical,
    FlatMagical,
    FlatTrue,
    RatioPhysical,
    RatioMagical
};

struct FormulaCase {
    std::string name;
    Dealer dealer;
    Stats stats;
    std::int32_t abilityDamage;  // ability family only
    // The damage recorded on the target; below zero it heals.
    std::int32_t expected;
};

class DamageFormulas : public vyr_test::CombatTest {
  protected:
    // Writes all seven stats, zeros included, so nothing remains from an earlier call. Hit points
    // are left alone.
    void Arm(TestFighter& a, TestFighter& t, const Stats& s) {
        a.SetPhysicalDamage(s.physicalDamage);
        a.SetMagicalDamage(s.magicalDamage);
        a.SetPhysicalArmorPenetration(s.penetration);
        a.SetCriticalDamageChance(s.critChance);
        a.SetMagicalPenetration(s.magicalPenetration);
        t.SetPhysicalDefense(s.physicalDefense);
        t.SetMagicalDefense(s.magicalDefense);
    }

    /// Applies one hit of `dealer` typed `type`; returns the recorded damage.
    std::int32_t Hit(Dealer dealer, TestFighter& a, TestFighter& t, std::int32_t v,
                     EDamageType type = EDamageType::PHYSICAL) {
        // A new dealer is built for each hit, with `type` as its damage type. The auto-attacks
        // ignore `v`.
        switch (dealer) {
            case Dealer::Physical:
                VYR_SO_PhysicalDamageDealer_Controller(type).ApplyDamage(&a, &t);
                break;
            case Dealer::Magic:
                VYR_SO_MagicDamageDealer_Controller(type).ApplyDamage(&a, &t);
                break;
            case Dealer::True:
                VYR_SO_TrueDamageDealer_Controller(type).ApplyDamage(&a, &t);
                break;
            case Dealer::FlatPhysical:
                VYR_SO_FlatPhysicalDamageDealer_Controller(type).ApplyDamage(&a, &t, v);
                break;
            case Dealer::FlatMagical:
                VYR_SO_FlatMagicalDamageDealer_Controller(type).ApplyDamage(&a, &t, v);
                break;
            case Dealer::FlatTrue:
                VYR_SO_FlatTrueDamageDealer_Controller(type).ApplyDamage(&a, &t, v);
                break;
            case Dealer::RatioPhysical:
                VYR_SO_RatioPhysicalDamageDealer_Controller(type).ApplyDamage(&a, &t, v);
                break;
            case Dealer::RatioMagical:
                VYR_SO_RatioMagicalDamageDealer_Controller(type).ApplyDamage(&a, &t, v);
                break;
        }
        // The odd number is returned when the target has no record at all, and matches no expected
        // value, so a hit that records nothing on a fresh target fails the comparison.
        return t.LastDamageReceived() ? t.LastDamageReceived()->Damage() : -99999;
    }
};

// A fraction is cut towards zero, and where that happens changes the result. Magic cuts both
// parts: trunc(3.9) + trunc(40 − 5.5) = 3 + 34 = 37. Flat magical cuts the inner part and then the
// sum: trunc(2.5 + trunc(100 − 3.5)) = trunc(98.5) = 98, and with no ability damage trunc(2.5 − 3)
// = 0, where cutting each part would give −1.
TEST_F(DamageFormulas, EveryFormulaComputesItsTable) {
    // Ratio abilities use whole hundreds of the ability damage as the factor: 250 gives 2, so 5 +
    // (2 × 60 − 20) = 105, while 80 gives 0 and leaves just the penetration of 5. The critical
    // bonus is likewise the attacker's physical damage times whole hundreds of the chance, also
    // for an ability: 120 + 30 × 1 = 150.
    const std::vector<FormulaCase> cases = {
        // 5 + trunc(50 − 10.5) = 44; a chance of 30 adds 50 × 0 even on a critical draw.
        {"physical 44",
         Dealer::Physical,
         {.physicalDamage = 50, .penetration = 5, .critChance = 30, .physicalDefense = 10.5f},
         0,
         44},
        {"physical critical at 100",
         Dealer::Physical,
         {.physicalDamage = 50, .penetration = 5, .critChance = 100, .physicalDefense = 10.5f},
         0,
         94},
        {"physical defence above damage heals",
         Dealer::Physical,
         {.physicalDamage = 10, .penetration = 2, .physicalDefense = 20.0f},
         0,
         -8},
        {"physical truncates towards zero",
         Dealer::Physical,
         {.physicalDamage = 10, .physicalDefense = 10.5f},
         0,
         0},
        {"magic trunc + trunc",
         Dealer::Magic,
         {.magicalDamage = 40, .magicalPenetration = 3.9f, .magicalDefense = 5.5f},
         0,
         37},
        {"magic negative inner",
         Dealer::Magic,
         {.magicalDamage = 2, .magicalPenetration = 2.5f, .magicalDefense = 5.5f},
         0,
         -1},
        {"true ignores defences",
         Dealer::True,
         {.physicalDamage = 33, .penetration = 9, .physicalDefense = 99, .magicalDefense = 99},
         0,
         33},
        {"flat physical",
         Dealer::FlatPhysical,
         {.physicalDamage = 500, .penetration = 4, .physicalDefense = 10.5f},
         120,
         113},
        {"flat physical critical at 100",
         Dealer::FlatPhysical,
         {.physicalDamage = 30, .critChance = 100},
         120,
         150},
        {"flat magical",
         Dealer::FlatMagical,
         {.magicalPenetration = 2.5f, .magicalDefense = 3.5f},
         100,
         98},
        {"flat magical rounds after the sum",
         Dealer::FlatMagical,
         {.magicalPenetration = 2.5f, .magicalDefense = 3.5f},
         0,
         0},
        {"flat true", Dealer::FlatTrue, {.physicalDefense = 50, .magicalDefense = 50}, 75, 75},
        {"ratio physical 150 is one times",
         Dealer::RatioPhysical,
         {.physicalDamage = 60, .penetration = 5},
         150,
         65},
        {"ratio physical 80 is penetration only",
         Dealer::RatioPhysical,
         {.physicalDamage = 60, .penetration = 5},
         80,
         5},
        {"ratio physical 250 is twice",
         Dealer::RatioPhysical,
         {.physicalDamage = 60, .penetration = 5, .physicalDefense = 20},
         250,
         105},
        {"ratio magical 150",
         Dealer::RatioMagical,
         {.magicalDamage = 70, .magicalPenetration = 1.5f, .magicalDefense = 0.5f},
         150,
         70},
        {"ratio magical 80",
         Dealer::RatioMagical,
         {.magicalDamage = 70, .magicalPenetration = 4.0f},
         80,
         4},
    };
    // The table needs no fixed seed. A chance of 100 is critical on any draw from 0 to 99, and a
    // smaller chance adds nothing even when it is critical.
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestFighter& attacker = MakeFighter("attacker", 100, ::Team::HEAVEN);
        TestFighter& target = MakeFighter("target", 1000);
        // Half of the maximum leaves room to see both a loss and a heal: 44 damage ends at 456,
        // and −8 at 508.
        target.SetHitPoint(500);
        Arm(attacker, target, c.stats);
        EXPECT_EQ(Hit(c.dealer, attacker, target, c.abilityDamage), c.expected);
        EXPECT_EQ(target.HitPoint(), std::min(1000, 500 - c.expected));
    }
}

// The comparison includes the chance itself, so a chance of 30 is critical on the 31 draws from 0
// to 30. At 44 a hit, 400 hits take 17,600 of the million hit points, so the target stays alive
// throughout.
TEST_F(DamageFormulas, CriticalRuleDrawsZeroToNinetyNineFromTheWorldSource) {
    TestFighter& attacker = MakeFighter("attacker", 100, ::Team::HEAVEN);
    TestFighter& target = MakeFighter("target", 1000000);
    Arm(attacker, target,
        {.physicalDamage = 50, .penetration = 5, .critChance = 30, .physicalDefense = 10.5f});
    platform::LogCapture log;
    int criticals = 0, normals = 0;
    for (int i = 0; i < 400; ++i) {
        // A copy, so drawing from it does not advance the world's source. It has to be taken
        // before the hit, otherwise it would show the following draw.
        platform::Random probe = world.Rng();  // the next draw the formula will make
        const int draw = probe.Range(0, 100);
        log.Clear();
        // The damage is 44 on both kinds of draw, because 30 / 100 is 0 in whole numbers. The
        // CritHit log entry is therefore what tells them apart, and the log is cleared before each
        // hit to count this one alone.
        EXPECT_EQ(Hit(Dealer::Physical, attacker, target, 0), 44);
        const bool critical = draw <= 30;
        EXPECT_EQ(log.Count("CritHit"), critical ? 1 : 0) << "draw " << draw;
        (critical ? criticals : normals)++;
    }
    // Guards against a loop that met one kind of draw and so proved half of the rule.
    EXPECT_GT(criticals, 0);
    EXPECT_GT(normals, 0);
}

// An extra or missing draw would shift all later random results of the world, so which formulas
// use the source is part of their behaviour.
TEST_F(DamageFormulas, EveryPhysicalHitDrawsAndOnlyPhysicalOnes) {
    TestFighter& attacker = MakeFighter("attacker", 100, ::Team::HEAVEN);
    TestFighter& target = MakeFighter("target", 100000);
    for (Dealer d : {Dealer::Physical, Dealer::FlatPhysical, Dealer::RatioPhysical, Dealer::Magic,
                     Dealer::True, Dealer::FlatMagical, Dealer::FlatTrue, Dealer::RatioMagical}) {
        platform::Random before = world.Rng();
        Hit(d, attacker, target, 100);
        platform::Random after = world.Rng();
        // Both copies give their next number: equal means that the hit left the source where it
        // was, different means that it drew. The world's own source is not touched by the check.
        const bool drew = before.NextU64() != after.NextU64();
        const bool physical =
            d == Dealer::Physical || d == Dealer::FlatPhysical || d == Dealer::RatioPhysical;
        // On failure the number printed is the position in Dealer, with Physical as 0.
        EXPECT_EQ(drew, physical) << static_cast<int>(d);
    }
}

// The lower edge of the inclusive comparison: 0 <= 0 holds, so even a chance of zero is critical
// on a draw of 0. The bonus is then 10 × 0, so the log is again the only sign.
TEST_F(DamageFormulas, ChanceZeroIsCriticalOnlyOnDrawZero) {
    TestFighter& attacker = MakeFighter("attacker", 100, ::Team::HEAVEN);
    TestFighter& target = MakeFighter("target", 1000000);
    Arm(attacker, target, {.physicalDamage = 10, .critChance = 0});
    platform::LogCapture log;
    for (int i = 0; i < 500; ++i) {
        platform::Random probe = world.Rng();
        const int draw = probe.Range(0, 100);
        log.Clear();
        Hit(Dealer::Physical, attacker, target, 0);
        EXPECT_EQ(log.Count("CritHit"), draw == 0 ? 1 : 0);
    }
}

// The hit is worth 10 − 40 = −30. From 90 that would lead to 120, but hit points stop at the
// maximum of 100, while the record keeps the full −30.
TEST_F(DamageFormulas, DefenceAboveDamageHealsButNeverPastTheMaximum) {
    TestFighter& attacker = MakeFighter("attacker", 100, ::Team::HEAVEN);
    TestFighter& target = MakeFighter("target", 100);
    Arm(attacker, target, {.physicalDamage = 10, .physicalDefense = 40});
    target.SetHitPoint(90);
    EXPECT_EQ(Hit(Dealer::Physical, attacker, target, 0), -30);
    EXPECT_EQ(target.HitPoint(), 100);
    EXPECT_TRUE(target.IsAlive());
}

TEST_F(DamageFormulas, AHealingHitDoesNotReviveADeadTarget) {
    // A projectile still in flight may land on a corpse: it is recorded, but brings nobody back.
    TestFighter& attacker = MakeFighter("attacker", 100, ::Team::HEAVEN);
    // Killed before the subscription below, so the list would hold nothing but notices caused by
    // the hit.
    TestFighter& target = MakeFighter("target", 100);
    Arm(attacker, target, {.physicalDamage = 10, .physicalDefense = 40});
    target.SetHitPoint(0);
    std::vector<bool> alive;
    auto sub = target.OnIsAlive().Subscribe([&](bool a) { alive.push_back(a); });
    EXPECT_EQ(Hit(Dealer::Physical, attacker, target, 0), -30);
    EXPECT_EQ(target.LastAttacker(), &attacker);
    EXPECT_EQ(target.HitPoint(), 0);
    EXPECT_FALSE(target.IsAlive());
    EXPECT_TRUE(alive.empty());
}

// Listeners of the enemy-hit notice may rely on this order: the attacker is already set on the
// target, but the target still has its old 100 hit points. The loss of 25 is announced after that.
TEST_F(DamageFormulas, RecordsTheHitInOrderBeforeHitPointsChange) {
    TestFighter& attacker = MakeFighter("attacker", 100, ::Team::HEAVEN);
    TestFighter& target = MakeFighter("target", 100);
    attacker.SetPhysicalDamage(25);
    std::vector<std::string> trace;
    auto hit = attacker.OnEnemyHit().Subscribe([&](VYR::Actor::ITargettable* t) {
        trace.push_back("enemy hit, target hp " + std::to_string(t->HitPoint()) + ", attacker " +
                        (target.LastAttacker() == &attacker ? "set" : "unset"));
    });
    auto health = target.OnHealthChanged().Subscribe(
        [&](std::int32_t d) { trace.push_back("health " + std::to_string(d)); });
    // A true dealer typed MAGICAL shows that the type is a label copied to the record: the formula
    // still deals the physical damage of 25.
    Hit(Dealer::True, attacker, target, 0, EDamageType::MAGICAL);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"enemy hit, target hp 100, attacker set", "health -25"}));
    ASSERT_TRUE(target.LastDamageReceived());
    EXPECT_EQ(target.LastDamageReceived()->DamageType(), EDamageType::MAGICAL);  // the asset's type
    EXPECT_EQ(attacker.LastEnemyHit(), &target);
}

// Invulnerability reduces an ability to a recorded 0 but lets an auto-attack through in full. In
// both cases the hit itself still happens: the attacker is remembered and the enemy-hit notice is
// raised once.
TEST_F(DamageFormulas, InvulnerableTargetStopsAbilitiesButNotAutoAttacks) {
    struct Family {
        std::string name;
        Dealer dealer;
        std::int32_t expectedDamage;
    };
    for (const Family& f :
         {Family{"ability", Dealer::FlatTrue, 0}, Family{"auto-attack", Dealer::True, 30}}) {
        SCOPED_TRACE(f.name);
        TestFighter& attacker = MakeFighter("attacker", 100, ::Team::HEAVEN);
        TestFighter& target = MakeFighter("target", 100);
        attacker.SetPhysicalDamage(30);
        target.SetIsInvulnerable(true);
        int enemyHits = 0;
        auto sub = attacker.OnEnemyHit().Subscribe([&](VYR::Actor::ITargettable*) { ++enemyHits; });
        // The 40 reaches the ability alone; the auto-attack deals the attacker's 30. A result of 0
        // therefore means that the ability was blocked, not that it had nothing to deal.
        EXPECT_EQ(Hit(f.dealer, attacker, target, 40), f.expectedDamage);
        EXPECT_EQ(target.HitPoint(), 100 - f.expectedDamage);
        EXPECT_EQ(target.LastAttacker(), &attacker);
        EXPECT_EQ(enemyHits, 1);
    }
}

// The killer is whoever landed the blow that took the target from 10 to 0. A later hit on the body
// replaces the last attacker but must not raise a second death, or the kill would be counted
// twice.
TEST_F(DamageFormulas, KillingBlowRaisesOneDeathWithTheAttackerAsKiller) {
    TestFighter& attacker = MakeFighter("attacker", 100, ::Team::HEAVEN);
    TestFighter& other = MakeFighter("other", 100, ::Team::HEAVEN);
    TestFighter& target = MakeFighter("target", 100);
    attacker.SetPhysicalDamage(10);
    other.SetPhysicalDamage(10);
    target.SetHitPoint(10);
    std::vector<VYR::Actor::IAttacker*> killers;
    auto sub = target.OnIsDead().Subscribe(
        [&](VYR::Actor::IAttacker* k, VYR::Actor::IFighter*) { killers.push_back(k); });
    Hit(Dealer::True, attacker, target, 0);
    EXPECT_EQ(target.HitPoint(), 0);
    EXPECT_FALSE(target.IsAlive());
    Hit(Dealer::True, other, target, 0);  // a further hit on the dead target
    EXPECT_EQ(target.LastAttacker(), &other);
    EXPECT_EQ(target.HitPoint(), 0);
    // Stops here if the count is wrong, since the next line reads the first element.
    ASSERT_EQ(killers.size(), 1u);
    EXPECT_EQ(killers[0], static_cast<VYR::Actor::IAttacker*>(&attacker));
}

// Converting a float outside the integer range is undefined in C++, so the formula has to limit
// the value before converting it. Here the sum is around 3e38, and the result must be the largest
// 32-bit value, 2,147,483,647.
TEST_F(DamageFormulas, ExtremeStatsSaturateInsteadOfOverflowing) {
    TestFighter& attacker = MakeFighter("attacker", 100, ::Team::HEAVEN);
    TestFighter& target = MakeFighter("target", 100);
    Arm(attacker, target,
        {.physicalDamage = 2'000'000'000,
         .penetration = 2'000'000'000,
         .critChance = 100,
         .physicalDefense = -3e38f});
    EXPECT_EQ(Hit(Dealer::Physical, attacker, target, 0), std::numeric_limits<std::int32_t>::max());
    // Hit points stop at zero however large the damage is.
    EXPECT_EQ(target.HitPoint(), 0);
    // The factor is 2,000,000,000 / 100 = 20,000,000, and multiplied by the attacker's damage it
    // passes the range as well. The target is already dead, but the hit is still recorded, which
    // is what gets compared.
    EXPECT_EQ(Hit(Dealer::RatioPhysical, attacker, target, 2'000'000'000),
              std::numeric_limits<std::int32_t>::max());
}

using DamageFormulasDeathTest = DamageFormulas;

// One auto-attack without an attacker and one ability without a target, so both families and both
// arguments are covered. The target keeps its 100 hit points.
TEST_F(DamageFormulasDeathTest, MissingAttackerOrTargetIsACallerMistake) {
    TestFighter& target = MakeFighter("target", 100);
    EXPECT_ASSERTS(
        VYR_SO_PhysicalDamageDealer_Controller(EDamageType::PHYSICAL).ApplyDamage(nullptr, &target),
        "ApplyDamage needs an attacker and a target");
    EXPECT_ASSERTS(
        VYR_SO_FlatTrueDamageDealer_Controller(EDamageType::TRUE).ApplyDamage(&target, nullptr, 10),
        "ApplyDamage needs an attacker and a target");
    EXPECT_EQ(target.HitPoint(), 100);
}

}  // namespace
