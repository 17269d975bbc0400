/*
 * Checks what setting a fighter's hit points stores and which events it raises, in which order. A
 * fixture creates a victim and an attacker in a world and turns the victim's events into strings,
 * so a test compares one list of lines. A table covers single sets, and separate tests cover
 * killers, extreme values and listeners that set hit points again in the middle of a raise.
 * Listeners run in the order they subscribed, so whether a test subscribes its own before or after
 * the tracing decides the expected list.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using vyr_test::PrintTo;

// Null gives "none", so a missing killer shows up in the trace as text.
std::string NameOf(const IToken* unit) {
    return unit ? unit->ActorName() : "none";
}

class HitPointTest : public CoreWorldTest {
  protected:
    // The world owns both fighters; these raw pointers last only until their object is destroyed.
    void SetUp() override {
        victim = &MakeFighter("victim");
        attacker = &MakeFighter("attacker");
    }
    // Records every event of the hit-point rule on `victim`, in order.
    void TraceVictim() {
        // Subscribing starts the record, so tests call this after their preparing sets to keep
        // those events out of the list.
        subs.push_back(victim->OnHealthChanged().Subscribe(
            [this](std::int32_t d) { trace.Add("health " + std::to_string(d)); }));
        subs.push_back(victim->OnIsFullHealth().Subscribe(
            [this](bool full) { trace.Add(std::string("full ") + (full ? "true" : "false")); }));
        subs.push_back(victim->OnIsAlive().Subscribe(
            [this](bool alive) { trace.Add(std::string("alive ") + (alive ? "true" : "false")); }));
        // The killer arrives as an IAttacker, so its name is reached by a cast across to IToken. A
        // null killer stays null through the cast and prints "none".
        subs.push_back(victim->OnIsDead().Subscribe([this](IAttacker* killer, IFighter* dead) {
            trace.Add("dead killer=" + NameOf(dynamic_cast<IToken*>(killer)) +
                      " victim=" + NameOf(dead));
        }));
    }

    TestFighter* victim = nullptr;
    TestFighter* attacker = nullptr;
    // Keeps the subscriptions for the whole test. As members of the derived fixture they are
    // destroyed before the base's trace and world, which the handlers use.
    std::vector<platform::Subscription> subs;
};

// One set of the hit points: the state before it, the value asked for, and what must be stored and
// raised.
struct HitPointCase {
    std::string name;
    std::vector<std::int32_t> before;  // HitPoint sets made before tracing
    std::int32_t requested;
    std::int32_t stored;
    bool alive;
    std::vector<std::string> events;
};

class HitPointSteps : public HitPointTest, public ::testing::WithParamInterface<HitPointCase> {};

// The maximum goes in first because later sets are limited by it, and the tracing comes last so
// that only the requested set is recorded. For example, with 50 stored and a maximum of 100,
// asking for 150 stores 100 but reports 150 - 50 = 100, not the 50 really gained.
TEST_P(HitPointSteps, StoresAndRaisesInOrder) {
    const HitPointCase& c = GetParam();
    victim->SetMaxHitPoint(100);
    victim->SetLastAttacker(attacker);
    for (std::int32_t hp : c.before) victim->SetHitPoint(hp);
    TraceVictim();
    victim->SetHitPoint(c.requested);
    EXPECT_EQ(victim->HitPoint(), c.stored);
    EXPECT_EQ(victim->IsAlive(), c.alive);
    EXPECT_EQ(trace.lines, c.events);
}

// Every row runs with a maximum of 100 and the attacker set. The change and the full flag are
// raised on each set, even one that repeats the value; the alive event needs a switch between
// living and dead, and the death event follows only the switch to dead.
INSTANTIATE_TEST_SUITE_P(
    Core, HitPointSteps,
    ::testing::Values(
        HitPointCase{"FirstAssignmentBringsToLife",
                     {},
                     100,
                     100,
                     true,
                     {"health 100", "full true", "alive true"}},
        HitPointCase{"AboveMaxStoresMaxReportsRequestedMinusOld",
                     {50},
                     150,
                     100,
                     true,
                     {"health 100", "full true"}},
        HitPointCase{"DamageReportsNegative", {100}, 70, 70, true, {"health -30", "full false"}},
        HitPointCase{
            "ZeroOnLivingUnitDies",
            {100},
            0,
            0,
            false,
            {"health -100", "full false", "alive false", "dead killer=attacker victim=victim"}},
        HitPointCase{
            "ZeroAgainRaisesOnlyFirstTwo", {100, 0}, 0, 0, false, {"health 0", "full false"}},
        HitPointCase{
            "NegativeIsNotClampedAndKills",
            {30},
            -5,
            -5,
            false,
            {"health -35", "full false", "alive false", "dead killer=attacker victim=victim"}},
        HitPointCase{"PositiveOnDeadUnitRevivesWithoutDeath",
                     {100, 0},
                     40,
                     40,
                     true,
                     {"health 40", "full false", "alive true"}},
        HitPointCase{
            "SameValueStillRaisesHealthAndFull", {100}, 100, 100, true, {"health 0", "full true"}}),
    vyr_test::CaseName<HitPointCase>);

// No last attacker is set here, yet the death event is still raised, so its listeners must accept
// a null killer.
TEST_F(HitPointTest, DeathWithoutAttackerReportsNullKiller) {
    victim->SetMaxHitPoint(10);
    victim->SetHitPoint(10);
    TraceVictim();
    victim->SetHitPoint(0);
    EXPECT_EQ(trace.lines.back(), "dead killer=none victim=victim");
}

TEST_F(HitPointTest, DestroyedAttackerReadsAsNoKiller) {
    victim->SetMaxHitPoint(10);
    victim->SetHitPoint(10);
    victim->SetLastAttacker(attacker);
    world.Destroy(attacker->gameObject());
    // The step lets the destruction take effect; from here on `attacker` must not be dereferenced.
    // The victim's own record of it reads null instead of dangling.
    world.Step(0.02f);
    TraceVictim();
    victim->SetHitPoint(0);
    EXPECT_EQ(victim->LastAttacker(), nullptr);
    EXPECT_EQ(trace.lines.back(), "dead killer=none victim=victim");
}

// The true differences are 4294967295 up and the same amount down, which do not fit in 32 bits.
// The report stops at the type's limits instead of wrapping round, which would turn a huge heal
// into a small loss.
TEST_F(HitPointTest, ExtremeRequestsSaturateTheReportedChange) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    victim->SetMaxHitPoint(kMax);
    // Done before subscribing, so only the two later changes are collected.
    victim->SetHitPoint(kMin);
    std::vector<std::int32_t> deltas;
    auto sub = victim->OnHealthChanged().Subscribe([&](std::int32_t d) { deltas.push_back(d); });
    victim->SetHitPoint(kMax);
    victim->SetHitPoint(kMin);
    EXPECT_EQ(deltas, (std::vector<std::int32_t>{kMax, kMin}));
}

// A repeated maximum is announced again. Lowering it from 100 to 80 leaves the hit points at 100,
// and 100 out of 80 does not read as full health.
TEST_F(HitPointTest, MaxHitPointIsEverySetAndDoesNotClampHitPoint) {
    victim->SetMaxHitPoint(100);
    victim->SetHitPoint(100);
    std::vector<std::int32_t> maxima;
    auto sub = victim->OnMaxHealthChanged().Subscribe([&](std::int32_t m) { maxima.push_back(m); });
    victim->SetMaxHitPoint(80);
    victim->SetMaxHitPoint(80);
    EXPECT_EQ(maxima, (std::vector<std::int32_t>{80, 80}));
    EXPECT_EQ(victim->HitPoint(), 100);
    EXPECT_FALSE(victim->IsFullHealth());
}

TEST_F(HitPointTest, ReviveInsideOnIsAliveFalseCancelsTheDeath) {
    victim->SetMaxHitPoint(100);
    victim->SetHitPoint(100);
    // Subscribed before the tracing, so the nested revive runs first and its "alive true" is
    // recorded before the outer "alive false". The outer set then finds the unit living and raises
    // no death.
    auto revive = victim->OnIsAlive().Subscribe([this](bool alive) {
        if (!alive) victim->SetHitPoint(10);
    });
    TraceVictim();
    victim->SetHitPoint(0);
    EXPECT_TRUE(victim->IsAlive());
    EXPECT_EQ(victim->HitPoint(), 10);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"health -100", "full false", "health 10",
                                                     "full false", "alive true", "alive false"}));
}

TEST_F(HitPointTest, NestedHealInsideHealthChangedLeavesLastEventsMatchingStoredState) {
    victim->SetMaxHitPoint(100);
    victim->SetHitPoint(100);
    bool healed = false;
    auto shield = victim->OnHealthChanged().Subscribe([&](std::int32_t d) {
        // The nested heal reports +100, which the sign test lets pass; the flag limits the heal to
        // one. Being subscribed before the tracing, this listener puts the heal's events ahead of
        // the outer -100.
        if (d < 0 && !healed) {
            healed = true;
            victim->SetHitPoint(100);
        }
    });
    TraceVictim();
    victim->SetHitPoint(0);
    EXPECT_TRUE(victim->IsAlive());
    // The outer step 4 reads the stored value again: full, and no death was ever raised.
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"health 100", "full true", "health -100", "full true"}));
}

TEST_F(HitPointTest, OnIsDeadListenersMayCreditTheKillerSynchronously) {
    victim->SetMaxHitPoint(10);
    victim->SetHitPoint(10);
    victim->SetLastAttacker(attacker);
    // The killer is used without a null check, so the last attacker must be set before the fatal
    // hit.
    auto credit = victim->OnIsDead().Subscribe(
        [](IAttacker* killer, IFighter* dead) { killer->SetLastEnemyKilled(dead); });
    // The kill event runs inside the death event, and the victim already reads as dead there
    // (alive=0).
    auto kills = attacker->OnEnemyKill().Subscribe([this](IFighter* dead) {
        trace.Add("kill " + NameOf(dead) + " alive=" + std::to_string(dead->IsAlive()));
    });
    victim->SetHitPoint(0);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"kill victim alive=0"}));
    EXPECT_EQ(attacker->LastEnemyKilled(), victim);
}

// The offsets 3, 12 and 4 give the root of 9 + 144 + 16 = 169, which is 13. Without the height of
// 12 it would be 5, so the test tells the two apart. The 2D position takes x and z.
TEST_F(HitPointTest, DistanceFromTargetIsFull3DAndZeroWithoutTarget) {
    attacker->transform().SetPosition({0, 0, 0});
    victim->transform().SetPosition({3, 12, 4});
    EXPECT_FLOAT_EQ(attacker->DistanceFromTarget(), 0.0f);
    attacker->SetTargetInRange(victim);
    EXPECT_FLOAT_EQ(attacker->DistanceFromTarget(), 13.0f);
    EXPECT_EQ(victim->Position(), glm::vec2(3, 4));
}

}  // namespace
}  // namespace vyr_test
