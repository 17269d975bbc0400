// The steps abilities are written in: the timed phases wait exactly the ticks of the loop they
// replace, and a held hero is given back however the use ends.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "abilities/HeldHero.h"
#include "abilities/VYR_Abs_Hero_ActiveAbility_Controller.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/scene/world.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using namespace VYR::Controllers::Abilities;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor;

// Adds nothing to the base; it gives the controller template a concrete model type.
class TestAbility final : public VYR_Abs_HeroAbility_Actor {};

/// What a phase saw: the elapsed time of every tick it ran, and the physics step it ended in.
struct PhaseTrace {
    std::vector<float> elapsed;
    bool ended = false;
    std::uint64_t endedAtStep = 0;
    void End(std::uint64_t step) {
        ended = true;
        endedAtStep = step;
    }
};

// Offers the same timed wait in three forms, so a test can run them side by side, and a main
// routine that holds the hero for `seconds`. The traces are captured by reference and must outlive
// the routines that write to them.
class PhasedController final : public VYR_Abs_Hero_ActiveAbility_Controller<TestAbility> {
  public:
    float seconds = 0.5f;
    HeldHero::GiveBack giveBack = GiveBackControl;

    /// The loop the phases replace, as the kits wrote it.
    platform::Routine HandWritten(PhaseTrace& trace) {
        float timer = 0.0f;
        // The time is recorded before the step is added, so the first entry is 0. With steps of
        // 0.02, a length of 0.05 records 0, 0.02 and 0.04, then ends when the timer reaches 0.06.
        // A length of 0 records nothing and ends without waiting.
        while (Actor() && timer < seconds) {
            trace.elapsed.push_back(timer);
            timer += world().Time().DeltaTime();
            co_await platform::NextTick{};
        }
        trace.End(world().Time().physicsStepCount);
    }
    platform::Routine WithPhase(PhaseTrace& trace) {
        co_await Phase(seconds, [&trace](float elapsed) { trace.elapsed.push_back(elapsed); });
        trace.End(world().Time().physicsStepCount);
    }
    platform::Routine WithModelPhase(PhaseTrace& trace) {
        // The length comes from a function of the model here, not from a fixed number as in Phase.
        co_await ModelPhase(
            [this](const TestAbility&) { return seconds; },
            [&trace](const TestAbility&, float elapsed) { trace.elapsed.push_back(elapsed); });
        trace.End(world().Time().physicsStepCount);
    }

  protected:
    platform::Routine _AbilityMainCoroutine() override {
        VYR_Hero_Actor* hero = Actor()->HeroActor();
        OpenAbility();
        {
            // The inner block ends the hold before CloseAbility runs. When the routine is
            // destroyed while it waits in Phase, its locals are destroyed with it, so the hold
            // ends on that path too.
            const HeldHero held(*hero, giveBack);
            co_await Phase(seconds);
        }
        CloseAbility();
    }
};

class CastStepsTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        heroObject = &world.CreateObject("hero");
        hero = &heroObject->AddComponent<VYR_Hero_Actor>();
        hero->SetAI(false);
        hero->SetMaxHitPoint(100);
        hero->SetHitPoint(100);
        hero->SetIsControllable(true);
        platform::GameObject& o = world.CreateObject("ability", &heroObject->transform());
        // Kept inactive until the model has its hero and per-level values and the controller is in
        // place.
        o.SetActive(false);
        model = &o.AddComponent<TestAbility>();
        model->SetMaxLevel(1);
        model->SetCurrentLevel(1);
        model->SetCooldownPerLevel({1.0f});
        model->SetManaCostPerLevel({0});
        model->SetAbilityRangePerLevel({5});
        model->SetHeroActor(hero);
        controller = &o.AddComponent<PhasedController>();
        o.SetActive(true);
        // One frame passes here, so a test body starts from a world that has already stepped.
        world.Step(kFrame);
    }
    void Run(double seconds) { world.Advance(seconds, kFrame); }

    // Holds the objects that the raw pointers below refer to.
    platform::World world;
    platform::GameObject* heroObject = nullptr;
    VYR_Hero_Actor* hero = nullptr;
    TestAbility* model = nullptr;
    PhasedController* controller = nullptr;
};

struct PhaseCase {
    const char* name;
    float seconds;
};
using vyr_test::PrintTo;

class PhaseTicksTest : public CastStepsTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(PhaseTicksTest, BothPhasesRunTheTicksOfTheHandWrittenLoop) {
    controller->seconds = GetParam().seconds;
    PhaseTrace loop, phase, modelPhase;
    // Started one after the other, each in its own routine.
    controller->StartRoutine(platform::Segment::Physics, controller->HandWritten(loop));
    controller->StartRoutine(platform::Segment::Physics, controller->WithPhase(phase));
    controller->StartRoutine(platform::Segment::Physics, controller->WithModelPhase(modelPhase));
    // The extra half second leaves room for the last tick, so a phase that has not ended by then
    // fails the assertion.
    Run(GetParam().seconds + 0.5);
    ASSERT_TRUE(loop.ended && phase.ended && modelPhase.ended);
    // Exact float equality is intended: the lists match only when both forms add the same steps in
    // the same order.
    EXPECT_EQ(phase.elapsed, loop.elapsed);
    EXPECT_EQ(phase.endedAtStep, loop.endedAtStep);
    EXPECT_EQ(modelPhase.elapsed, loop.elapsed);
    EXPECT_EQ(modelPhase.endedAtStep, loop.endedAtStep);
}

// Zero covers the loop that never runs its body, and a third is a length that a float cannot hold
// exactly.
INSTANTIATE_TEST_SUITE_P(Lengths, PhaseTicksTest,
                         ::testing::Values(PhaseCase{"none", 0.0f}, PhaseCase{"one_step", 0.02f},
                                           PhaseCase{"between_steps", 0.05f},
                                           PhaseCase{"a_third", 1.0f / 3.0f},
                                           PhaseCase{"two_seconds", 2.0f}),
                         CaseName<PhaseCase>);

TEST_F(CastStepsTest, AModelPhaseEndsInTheStepItsModelIsGone) {
    // Far longer than the 0.6 seconds the test runs, so the phase cannot end by reaching its
    // length.
    controller->seconds = 5.0f;
    PhaseTrace trace;
    controller->StartRoutine(platform::Segment::Physics, controller->WithModelPhase(trace));
    Run(0.5);
    const std::size_t ticksBefore = trace.elapsed.size();
    ASSERT_GT(ticksBefore, 0u);
    // Only the model component is destroyed; the ability object and its controller are left in
    // place.
    world.Destroy(*model);
    Run(0.1);
    EXPECT_TRUE(trace.ended) << "ended without its model";
    // One further tick is tolerated, but the phase must not go on recording without its model.
    EXPECT_LE(trace.elapsed.size(), ticksBefore + 1);
}

// One rule for giving control back. `controllableAfter` is expected both when the use runs its
// course and when it is cancelled.
struct HoldCase {
    const char* name;
    bool ai;
    bool dies;
    HeldHero::GiveBack giveBack;
    bool controllableAfter;
};

class HeldHeroTest : public CastStepsTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HeldHeroTest, IsGivenBackByItsRuleAtTheEndOfTheUseAndWhenTheUseIsStopped) {
    const HoldCase& c = GetParam();
    hero->SetAI(c.ai);
    // Both endings run on the same hero, so hit points and control are reset each round; a dead or
    // uncontrollable hero would otherwise carry over into the second.
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "ran its course");
        hero->SetHitPoint(100);
        hero->SetIsControllable(true);
        controller->seconds = 1.0f;
        controller->giveBack = c.giveBack;
        model->SetIsLaunched(true);
        ASSERT_TRUE(model->IsRunning());
        EXPECT_FALSE(hero->IsControllable()) << "held while the use runs";
        // Halfway through the one-second hold. The uncancelled round then runs another 1.0, which
        // reaches 1.5 and so passes its end.
        Run(0.5);
        EXPECT_FALSE(hero->IsControllable());
        if (c.dies) hero->SetHitPoint(0);
        if (stopped)
            controller->CancelAbility();
        else
            Run(1.0);
        EXPECT_FALSE(model->IsRunning());
        EXPECT_EQ(hero->IsControllable(), c.controllableAfter);
        Run(1.2);  // the cooldown
        // The next round launches the same ability, so it must be usable again; 1.2 seconds
        // outlasts the cooldown of 1.0.
        ASSERT_EQ(model->AbilityCurrentState(), EAbilityState::USABLE);
    }
}

// The two dead-player rows differ only in the rule: GiveBackControl returns control to a dead
// hero, GiveBackControlIfAlive does not. The AI row shows that GiveBackControl leaves an AI hero
// without control.
INSTANTIATE_TEST_SUITE_P(
    Rules, HeldHeroTest,
    ::testing::Values(HoldCase{"player", false, false, GiveBackControl, true},
                      HoldCase{"ai_hero", true, false, GiveBackControl, false},
                      HoldCase{"dead_player", false, true, GiveBackControl, true},
                      HoldCase{"dead_player_if_alive", false, true, GiveBackControlIfAlive, false},
                      HoldCase{"player_if_alive", false, false, GiveBackControlIfAlive, true}),
    CaseName<HoldCase>);

}  // namespace
}  // namespace vyr_test
