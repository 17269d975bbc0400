// The river monster's fight: the rhythm of its slams, whom a slam hurts, and how the fight ends.
#include <algorithm>
#include <list>
#include <vector>

#include "core/TestFighter.h"
#include "jungle/RiverMonsterTestWorld.h"
#include "jungle/VYR_CongoCombatAI_Controller.h"
#include "jungle/VYR_Congo_FistCrush_Controller.h"
#include "jungle/VYR_Congo_FistCrush_View.h"
#include "platform/animation/animator.h"
#include "platform/physics/sphere_collider.h"

namespace vyr_test {
namespace {

using VYR::Actors::Abilities::VYR_Congo_FistCrush_Actor;
using VYR::Controllers::Abilities::VYR_Congo_FistCrush_Controller;
using VYR::Controllers::Attack::RiverMonster::VYR_CongoCombatAI_Controller;
using VYR::Views::abilities::VYR_Congo_FistCrush_View;

// Spawns one monster and gives its slam fixed timings, so the tests can state times in seconds
// from the start. Fights begin through Provoke() or FightUntil(); some tests launch the ability
// directly instead. Listeners record when slams are asked for and when units lose hit points.
class FistCrushTest : public RiverMonsterTest {
  protected:
    void SetUp() override {
        RiverMonsterTest::SetUp();
        monster = &SpawnMonster();
        ai = monster->GetComponent<VYR_CongoCombatAI_Controller>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use these
        // pointers unchecked. Each pointer is checked before the next is read through it.
        ASSERT_TRUE(ai);
        ability = ai->_abilityActor.Get();
        ASSERT_TRUE(ability);
        controller = ability->GetComponent<VYR_Congo_FistCrush_Controller>();
        view = ability->GetComponent<VYR_Congo_FistCrush_View>();
        ASSERT_TRUE(controller && view);
        // The expected times rest on these two values: a slam lands 1 s after it is accepted, and
        // the 6 s cooldown runs from the landing.
        ability->SetCooldown(6.0f);
        controller->_delayBeforeDamage = 1.0f;
        // Records each launch request, including those the controller then drops, so `requests`
        // can be longer than the list of hits.
        Listen(ability->OnAbilityLaunched(), [this] { requests.push_back(Now()); });
    }

    /// A unit of `kind` and `team` standing `distance` in front of the monster, in the registry.
    TestFighter& Unit(VYR_ETargetDescription kind, ::Team team, float distance = 2.0f) {
        platform::GameObject& o = world.CreateObject("Unit");
        // Units at the same distance stand on the same spot, so a test that gets different results
        // for them has ruled out position as the cause.
        o.transform().SetPosition(monster->transform().Position() +
                                  monster->transform().Forward() * distance);
        auto& unit = o.AddComponent<TestFighter>();
        o.AddComponent<platform::SphereCollider>().SetRadius(0.5f);
        unit.SetTeam(team);
        unit.SetTargetDescription(kind);
        // A pool this large lets one unit take slam after slam and still be a living target.
        unit.SetMaxHitPoint(1'000'000);
        unit.SetHitPoint(1'000'000);
        assets->targettableMap->AddTarget(o, &unit);
        return unit;
    }

    /// Records the times at which `unit` loses hit points.
    std::vector<double>& HitTimes(TestFighter& unit) {
        // The listener keeps a pointer to this entry and the caller a reference. A std::list
        // leaves both valid when another unit's entry is added; a vector could move its elements.
        hitTimes.emplace_back();
        auto* times = &hitTimes.back();
        Listen(unit.OnHealthChanged(), [this, times](std::int32_t delta) {
            if (delta < 0) times->push_back(Now());
        });
        return *times;
    }

    template <class... A, class F>
    void Listen(platform::Event<A...>& e, F&& f) {
        subscriptions.Add(e.Subscribe(std::forward<F>(f)));
    }

    // Losing a single hit point is enough to start the fight or extend it.
    void Provoke() { monster->SetHitPoint(monster->HitPoint() - 1); }
    /// A fighter that keeps hitting the monster every 4 s from now, so it stays in combat.
    void FightUntil(double seconds) {
        // The gap of 4 s stays below the 10 s after which the monster calms down. FightUntil(28)
        // from 0 hits at 0, 4, ... 24, which alone keeps it fighting until 34. The end time itself
        // gets no hit.
        for (double next = Now(); next < seconds; next += 4.0) {
            RunUntil(next);
            Provoke();
        }
        RunUntil(seconds);
    }

    static void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want,
                            const char* what) {
        // Ends this helper, not the calling test, when the counts differ, which also keeps the
        // loop from indexing past the end of `got`.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 0.05) << what << " #" << i;
    }

    VYR_RiverMonster_Actor* monster = nullptr;
    VYR_CongoCombatAI_Controller* ai = nullptr;
    VYR_Congo_FistCrush_Actor* ability = nullptr;
    VYR_Congo_FistCrush_Controller* controller = nullptr;
    VYR_Congo_FistCrush_View* view = nullptr;
    std::vector<double> requests;
    std::list<std::vector<double>> hitTimes;
    // Declared last so that it is destroyed first, while the vectors its listeners write to still
    // exist.
    platform::SubscriptionBag subscriptions;
};

// The first request waits 2 s for the chains to break, and later ones follow every 6 s. The slam
// asked at 2 lands at 3 and cools down until 9, so the request at 8 is dropped. The one at 14
// lands at 15 and cools down until 21, which drops 20, and 26 lands at 27.
TEST_F(FistCrushTest, SlamsAreAskedEveryCooldownAndLandEveryOther) {
    TestFighter& hero = Unit(VYR_ETargetDescription::Hero, ::Team::HEAVEN);
    const auto& hits = HitTimes(hero);
    FightUntil(28.0);
    ExpectTimes(requests, {2, 8, 14, 20, 26}, "requests");
    ExpectTimes(hits, {3, 15, 27}, "hits");
    EXPECT_TRUE(monster->IsInCombat());
}

TEST_F(FistCrushTest, OneSlamHurtsHeroesAndMinionsOfBothSidesAndNothingElse) {
    TestFighter& heaven = Unit(VYR_ETargetDescription::Hero, ::Team::HEAVEN);
    TestFighter& hell = Unit(VYR_ETargetDescription::Minion, ::Team::HELL, 3.0f);
    TestFighter& tower = Unit(VYR_ETargetDescription::Tower, ::Team::HELL);
    TestFighter& far = Unit(VYR_ETargetDescription::Hero, ::Team::HELL, 12.0f);
    TestFighter& dead = Unit(VYR_ETargetDescription::Hero, ::Team::HEAVEN);
    dead.SetHitPoint(0);
    FightUntil(3.1);
    EXPECT_LT(heaven.HitPoint(), heaven.MaxHitPoint());
    EXPECT_LT(hell.HitPoint(), hell.MaxHitPoint());
    // Equal losses for a hero at distance 2 and a minion at distance 3 show that neither kind,
    // side nor distance changes the damage within reach.
    EXPECT_EQ(heaven.MaxHitPoint() - heaven.HitPoint(), hell.MaxHitPoint() - hell.HitPoint());
    EXPECT_EQ(heaven.LastAttacker(), static_cast<VYR::Actor::IFighter*>(monster));
    EXPECT_EQ(tower.HitPoint(), tower.MaxHitPoint());
    EXPECT_EQ(far.HitPoint(), far.MaxHitPoint());
    EXPECT_EQ(dead.HitPoint(), 0);

    // Walking in after the slam's physics step: nothing until the next slam.
    TestFighter& late = Unit(VYR_ETargetDescription::Hero, ::Team::HELL);
    // The request at 8 falls into the cooldown that ends at 9, so the next slam is the one asked
    // at 14. It lands at 15, between the two checks.
    FightUntil(14.9);
    EXPECT_EQ(late.HitPoint(), late.MaxHitPoint());
    RunUntil(15.1);
    EXPECT_LT(late.HitPoint(), late.MaxHitPoint());
}

// Provoking at 0 would end the fight at 10; the hit at 3 moves that to 13. The request at 8 is
// dropped by the cooldown, hurts nobody and extends nothing, and the fight is over before a
// request at 14.
TEST_F(FistCrushTest, AHitThatHurtsSomeoneKeepsTheMonsterFighting) {
    Unit(VYR_ETargetDescription::Hero, ::Team::HEAVEN);
    Provoke();  // once, then left alone: only its own slam at 3 extends the fight, to 13
    RunUntil(12.9);
    EXPECT_TRUE(monster->IsInCombat());
    RunUntil(13.1);
    EXPECT_FALSE(monster->IsInCombat());
    ExpectTimes(requests, {2, 8}, "requests");
}

TEST_F(FistCrushTest, LeftAloneTheMonsterCalmsDownTenSecondsAfterItsLastHit) {
    Provoke();  // nobody in reach: its slams land on no one
    RunUntil(9.9);
    EXPECT_TRUE(ai->IsInCombatAndAttacking());
    RunUntil(10.1);
    EXPECT_FALSE(monster->IsInCombat());
    EXPECT_FALSE(ai->IsInCombatAndAttacking());
    ExpectTimes(requests, {2, 8}, "requests");

    // Chains stay broken: the next fight slams at once.
    Provoke();
    // No time passes after Provoke(), so the request has to be made within that call, without the
    // 2 s wait of the first fight.
    ExpectTimes(requests, {2, 8, 10.1}, "requests");
}

TEST_F(FistCrushTest, DeathStopsTheLoopButASlamUnderWayStillLands) {
    TestFighter& hero = Unit(VYR_ETargetDescription::Hero, ::Team::HELL);
    Provoke();
    RunUntil(2.5);  // the slam asked at 2 lands at 3
    // Death comes between request and landing. The loop stops at once, yet the pending damage at 3
    // still arrives, and running on to 20 shows that no further request follows.
    monster->SetHitPoint(0);
    EXPECT_FALSE(ai->IsInCombatAndAttacking());
    RunUntil(3.1);
    EXPECT_LT(hero.HitPoint(), hero.MaxHitPoint());
    RunUntil(20.0);
    ExpectTimes(requests, {2}, "requests");
}

// Launches the ability by hand, outside any fight. The first slam lands at 1 s, so the launch at
// 0.5 meets a slam under way and the one at 1.1 meets the cooldown. Only the latter is hidden by
// the view. The cooldown ends at 7, just before the last checks at 7.1.
TEST_F(FistCrushTest, TheViewShowsRequestsExceptThoseDuringTheCooldown) {
    auto* animator = view->RenderAnimator.Get();
    ASSERT_TRUE(animator && !view->Particles.empty() && view->Particles[0]);
    const auto slams = [&] { return animator->TriggerCount("ABILITY_1"); };

    ability->SetIsLaunched(true);
    EXPECT_EQ(slams(), 1);
    Run(0.5);
    ability->SetIsLaunched(true);  // dropped by the controller (slam under way), still shown
    EXPECT_EQ(slams(), 2);
    EXPECT_EQ(ability->AbilityCurrentState(), EAbilityState::USED);
    Run(0.6);  // landed: cooling down
    ASSERT_TRUE(ability->IsOnCooldown());
    ability->SetIsLaunched(true);
    EXPECT_EQ(slams(), 2);
    EXPECT_TRUE(view->Particles[0]->IsPlaying());
    Run(6.0);
    EXPECT_FALSE(ability->IsOnCooldown());
    EXPECT_EQ(ability->AbilityCurrentState(), EAbilityState::USABLE);
}

TEST_F(FistCrushTest, ALaunchOnCooldownShowsAndSoundsNothingAndTheSoundsAreTheGamesClips) {
    ASSERT_EQ(view->SoundEffects.size(), 2u);
    EXPECT_EQ(view->SoundEffects[0].name, "monster_growl");
    EXPECT_EQ(view->SoundEffects[1].name, "monster_slam");
    auto* voice = view->UserAudioSource.Get();
    auto* spell = view->SpellAudioSource.Get();
    ASSERT_TRUE(voice && spell);
    ability->SetIsLaunched(true);
    Run(1.3);  // landed, sounded and burst: cooling down
    ASSERT_TRUE(ability->IsOnCooldown());
    EXPECT_EQ(voice->PlayCount(), 1);
    EXPECT_EQ(spell->PlayCount(), 1);
    Run(1.0);  // the burst's particles are gone
    // Counted before the refused launch at 2.3 s. Had it been accepted, it would have landed at
    // 3.3, inside the 1.5 s that follow, so a stray sound or burst would show in the checks.
    const int slams = view->RenderAnimator->TriggerCount("ABILITY_1");
    ability->SetIsLaunched(true);
    Run(1.5);
    EXPECT_EQ(view->RenderAnimator->TriggerCount("ABILITY_1"), slams);
    EXPECT_EQ(voice->PlayCount(), 1);
    EXPECT_EQ(spell->PlayCount(), 1);
    EXPECT_FALSE(view->Particles[0]->IsAlive());
}

}  // namespace
}  // namespace vyr_test
