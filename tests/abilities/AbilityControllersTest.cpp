/*
 * Drives the ability controller bases through their models in a small simulated world and checks
 * the states, mana, cooldowns and routine counts that result. Tests raise a request with
 * SetIsLaunched on a model, the controller reacts within that call, and Run then moves time on in
 * fixed frames. The test controllers replace the main routine with a minimal one and count calls
 * in a probe. Because a routine's first step runs inside the launch call, many checks need no
 * world step.
 */
#include <gtest/gtest.h>

#include "abilities/VYR_Abs_Hero_ActiveAbility_Controller.h"
#include "abilities/VYR_Abs_Hero_PassiveAbility_Controller.h"
#include "abilities/VYR_Abs_Hero_ToggleAbility_Controller.h"
#include "abilities/VYR_Abs_NPCAblity_Controller.h"
#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/scene/world.h"

namespace vyr_test {
namespace {

using namespace VYR::Controllers::Abilities;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor;

class TestAbility final : public VYR_Abs_HeroAbility_Actor {};

/// Counts what the bases call; a use opens, lasts `castTime` seconds, then closes (0: closes in
/// its first step).
struct Probe {
    int initializes = 0;
    int cancels = 0;
    int mainStarts = 0;
    // This counter shows that the step which cancelled its own routine ran on to its next wait;
    // the one below would rise only if the routine were resumed after that wait. The expected pair
    // is 1 and 0.
    int stepsAfterOwnCancel = 0;
    int resumesAfterOwnCancel = 0;
};

class ActiveController final : public VYR_Abs_Hero_ActiveAbility_Controller<TestAbility> {
  public:
    Probe probe;
    float castTime = 1.0f;
    bool cancelsItself = false;
    void Initialize() override { ++probe.initializes; }
    // Counts first and then forwards to the base, so the real cancelling still takes place.
    void CancelAbility() override {
        ++probe.cancels;
        VYR_Abs_Hero_ActiveAbility_Controller::CancelAbility();
    }

  protected:
    platform::Routine _AbilityMainCoroutine() override {
        ++probe.mainStarts;
        OpenAbility();
        if (cancelsItself) {
            // Waiting one tick moves the cancel into a resumed step, outside the SetIsLaunched
            // call that started the routine.
            co_await platform::NextTick{};
            CancelAbility();  // kills this very routine: the step goes on, no resume follows
            ++probe.stepsAfterOwnCancel;
            co_await platform::NextTick{};
            ++probe.resumesAfterOwnCancel;
            co_return;
        }
        // With a cast time of 0 nothing suspends here, so the ability opens and closes before
        // SetIsLaunched returns.
        if (castTime > 0.0f) co_await platform::WaitSeconds{castTime};
        CloseAbility();
    }
};

class ToggleController final : public VYR_Abs_Hero_ToggleAbility_Controller<TestAbility> {
  public:
    Probe probe;
    // The main routine loops without end, so it has to be stopped here before the use is closed.
    // The base version is not called.
    void CancelAbility() override {
        ++probe.cancels;
        _abilityCoroutineHandle.Stop();
        CloseAbility();
    }

  protected:
    platform::Routine _AbilityMainCoroutine() override {
        ++probe.mainStarts;
        OpenAbility();
        for (;;) co_await platform::NextTick{};
    }
};

class PassiveController final : public VYR_Abs_Hero_PassiveAbility_Controller<TestAbility> {
  public:
    Probe probe;
    // Only counts: the endless routine below is left running.
    void CancelAbility() override { ++probe.cancels; }

  protected:
    platform::Routine _AbilityMainCoroutine() override {
        ++probe.mainStarts;
        for (;;) co_await platform::NextTick{};
    }
};

/// The ability bar's input object, as far as the controllers see it.
class FakeAbilityBar final : public platform::Component, public IAbilitiesInputsWrapper {
  public:
    IHeroAbility* CurrentAbility() const override { return current; }
    void SetCurrentAbility(IHeroAbility* ability) override { current = ability; }
    IHeroAbility* current = nullptr;
};

// The world owns the objects, and the raw pointers below are views into it. The test framework
// builds a new fixture for each test, so no hero, mana or cooldown carries over.
class AbilityControllerTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        heroObject = &world.CreateObject("hero");
        hero = &heroObject->AddComponent<VYR_Hero_Actor>();
        hero->SetAI(false);
        hero->SetMaxResource(100);
        hero->SetResource(100);
        // One frame passes before abilities are added, so they join a hero that has already been
        // through a world step.
        world.Step(kFrame);
    }

    /// An ability of the hero with its controller: level 1, `cooldown` seconds, `mana` cost.
    template <class C>
    std::pair<TestAbility*, C*> Add(float cooldown, std::int32_t mana, bool canCancelOther = false,
                                    bool cancelable = false) {
        platform::GameObject& o = world.CreateObject("ability", &heroObject->transform());
        // The object stays inactive until the model is filled in and the controller added, so that
        // activation finds the level, costs and hero in place. The per-level lists hold one entry
        // because the maximum level is 1.
        o.SetActive(false);
        auto& model = o.AddComponent<TestAbility>();
        model.SetMaxLevel(1);
        model.SetCurrentLevel(1);
        model.SetCooldownPerLevel({cooldown});
        model.SetManaCostPerLevel({mana});
        model.SetAbilityRangePerLevel({5});
        model.SetHeroActor(hero);
        model.SetCanCancelOtherAbility(canCancelOther);
        model.SetIsCancelable(cancelable);
        auto& controller = o.AddComponent<C>();
        o.SetActive(true);
        return {&model, &controller};
    }
    // Time moves in frames of 1/60 second, so waits in the tests go a few frames past the nominal
    // duration: 1.05 seconds is 63 frames, three more than a one-second cast.
    void Run(double seconds) { world.Advance(seconds, kFrame); }

    platform::World world;
    platform::GameObject* heroObject = nullptr;
    VYR_Hero_Actor* hero = nullptr;
};

TEST_F(AbilityControllerTest, ActiveUseRunsFromLaunchThroughCooldownBackToReady) {
    auto [a, c] = Add<ActiveController>(2.0f, 30);
    a->SetIsLaunched(true);
    EXPECT_EQ(a->AbilityCurrentState(), EAbilityState::USED);
    EXPECT_TRUE(a->IsRunning());
    EXPECT_TRUE(hero->IsUsingAbility());
    EXPECT_EQ(hero->LastUsedAbility(), a);
    EXPECT_EQ(hero->Resource(), 70);
    Run(1.05);
    EXPECT_FALSE(a->IsRunning());
    EXPECT_TRUE(a->IsOnCooldown());
    EXPECT_FALSE(hero->IsUsingAbility());
    // The cast took 1 second of the 1.05, so the countdown from 2 has lost only about 0.05. The
    // next 2 seconds bring the total to 3.05, past the 3 seconds that cast and cooldown need.
    EXPECT_GT(a->CooldownCountdown(), 1.8f);
    Run(2.0);
    EXPECT_FALSE(a->IsOnCooldown());
    EXPECT_EQ(a->AbilityCurrentState(), EAbilityState::USABLE);
    EXPECT_LE(a->CooldownCountdown(), 0.0f);
}

TEST_F(AbilityControllerTest, ManaExactlyEqualToTheCostIsEnough) {
    auto [a, c] = Add<ActiveController>(1.0f, 40);
    struct Row {
        std::int32_t mana;
        bool casts;
        std::int32_t left;
    };
    // The refused row has to come first: the accepted cast lasts one second and no time passes
    // between rows, so the ability would still be in use for a row after it.
    for (const Row& r : {Row{39, false, 39}, Row{40, true, 0}}) {
        SCOPED_TRACE(r.mana);
        hero->SetResource(r.mana);
        a->SetIsLaunched(true);
        EXPECT_EQ(a->IsRunning(), r.casts);
        EXPECT_EQ(hero->Resource(), r.left);
    }
}

TEST_F(AbilityControllerTest, LaunchWhileCoolingIsIgnoredByAnActiveAndCancelsAToggle) {
    auto [a, active] = Add<ActiveController>(5.0f, 10);
    a->SetIsLaunched(true);
    Run(1.1);
    ASSERT_TRUE(a->IsOnCooldown());
    // No frame runs between this reading and the comparison below, so exact float equality is a
    // fair test that the countdown was not touched.
    const float countdown = a->CooldownCountdown();
    a->SetIsLaunched(true);
    EXPECT_EQ(active->probe.mainStarts, 1);
    EXPECT_EQ(hero->Resource(), 90) << "no mana is paid";
    EXPECT_EQ(a->CooldownCountdown(), countdown);

    auto [t, toggle] = Add<ToggleController>(5.0f, 10);
    t->SetIsLaunched(true);
    EXPECT_TRUE(t->IsRunning());
    t->SetIsLaunched(true);  // switched off
    EXPECT_EQ(toggle->probe.cancels, 1);
    EXPECT_TRUE(t->IsOnCooldown());
    t->SetIsLaunched(true);  // cooling
    // A launch during the cooldown still reaches CancelAbility, which raises the count from 1 to
    // 2, while the main routine is not started again.
    EXPECT_EQ(toggle->probe.cancels, 2);
    EXPECT_EQ(toggle->probe.mainStarts, 1);
}

TEST_F(AbilityControllerTest, ARefusedCastStillCancelsARecall) {
    // Neither ability may cancel another or be cancelled, so the second launch has to be refused
    // while the first is in its one-second cast.
    auto [busy, busyC] = Add<ActiveController>(1.0f, 0, false, false);
    auto [other, otherC] = Add<ActiveController>(1.0f, 0, false, false);
    other->SetCanCancelRecall(true);
    int recallCancels = 0;
    auto sub = hero->OnRecallCancel().Subscribe([&](bool) { ++recallCancels; });
    busy->SetIsLaunched(true);
    other->SetIsLaunched(true);
    EXPECT_FALSE(other->IsRunning()) << "refused: another ability is in use";
    EXPECT_EQ(recallCancels, 1);
}

TEST_F(AbilityControllerTest, InterruptingAFinishedCancelableAbilityPutsItOnCooldownAgain) {
    auto [first, firstC] = Add<ActiveController>(1.0f, 0, false, true);
    auto [second, secondC] = Add<ActiveController>(1.0f, 0, true, false);
    first->SetIsLaunched(true);
    // One second of cast and one of cooldown end at about 2 seconds, so after 2.5 the first
    // ability is idle again. The cancel that follows therefore reaches an ability with no use in
    // progress.
    Run(2.5);
    ASSERT_EQ(first->AbilityCurrentState(), EAbilityState::USABLE);
    second->SetIsLaunched(true);
    EXPECT_EQ(firstC->probe.cancels, 1);
    EXPECT_TRUE(first->IsOnCooldown());
    EXPECT_EQ(first->AbilityCurrentState(), EAbilityState::USED);
    EXPECT_TRUE(second->IsRunning());
}

TEST_F(AbilityControllerTest, ACooldownOfZeroIsUsableInTheStepItsUseEnds) {
    auto [a, c] = Add<ActiveController>(0.0f, 0);
    c->castTime = 0.0f;  // the use ends inside its first step
    // The second pass launches without a world step in between, which works only if the first use
    // left the ability ready within its own call.
    for (int use = 1; use <= 2; ++use) {
        SCOPED_TRACE(use);
        a->SetIsLaunched(true);
        EXPECT_EQ(c->probe.mainStarts, use);
        EXPECT_EQ(a->AbilityCurrentState(), EAbilityState::USABLE);
        EXPECT_FALSE(a->IsRunning()) << "a use that ended at once is not left running";
        EXPECT_FALSE(a->IsOnCooldown());
    }
}

TEST_F(AbilityControllerTest, AUseEndingInItsFirstStepWithACooldownIsCoolingNotRunning) {
    auto [a, c] = Add<ActiveController>(1.0f, 0);
    c->castTime = 0.0f;
    a->SetIsLaunched(true);
    EXPECT_FALSE(a->IsRunning());
    EXPECT_TRUE(a->IsOnCooldown());
    Run(1.1);
    a->SetIsLaunched(true);
    EXPECT_EQ(c->probe.mainStarts, 2) << "usable again after its cooldown";
}

TEST_F(AbilityControllerTest, CooldownAlreadyRunningIsNotRestarted) {
    auto [a, c] = Add<ActiveController>(3.0f, 0);
    c->castTime = 0.0f;
    a->SetIsLaunched(true);
    // About 2 of the 3 seconds are left here. A restart would put the countdown back to 3, and the
    // equality below would fail.
    Run(1.0);
    const float left = a->CooldownCountdown();
    a->SetIsOnCooldown(true);
    EXPECT_EQ(a->CooldownCountdown(), left);
    EXPECT_TRUE(c->IsCooldownRunning());
}

TEST_F(AbilityControllerTest, APassivesSecondLaunchStartsASecondRoutine) {
    auto [p, c] = Add<PassiveController>(0.0f, 0);
    p->SetIsLaunched(true);
    // The first routine is still waiting in its endless loop when this second one starts.
    p->SetIsLaunched(true);
    EXPECT_EQ(c->probe.mainStarts, 2);
    EXPECT_TRUE(p->IsRunning());
    EXPECT_EQ(p->AbilityCurrentState(), EAbilityState::USABLE) << "a passive has no state check";
}

TEST_F(AbilityControllerTest, ARoutineKilledInItsOwnStepFinishesThatStepAndIsNotResumed) {
    auto [a, c] = Add<ActiveController>(0.5f, 0);
    c->cancelsItself = true;
    a->SetIsLaunched(true);
    // Six frames are enough for the one-tick wait and the self-cancel, but not for the 0.5 second
    // cooldown. The later full second outlasts the cooldown and gives a wrongly surviving routine
    // ample time to resume.
    Run(0.1);
    EXPECT_EQ(c->probe.stepsAfterOwnCancel, 1);
    EXPECT_TRUE(a->IsOnCooldown());
    Run(1.0);
    EXPECT_EQ(c->probe.resumesAfterOwnCancel, 0);
    // The countdown's own reset also kills the countdown inside its last step, which still
    // makes the ability usable.
    EXPECT_EQ(a->AbilityCurrentState(), EAbilityState::USABLE);
    EXPECT_FALSE(c->IsCooldownRunning());
}

TEST_F(AbilityControllerTest, TheEndOfAUseClearsTheBarsCurrentAbilityOnlyForThePlayer) {
    auto& bar = world.CreateObject("bar").AddComponent<FakeAbilityBar>();
    AbilitiesInputsLocator::Register(world, &bar);
    auto [a, c] = Add<ActiveController>(1.0f, 0);
    c->castTime = 0.0f;
    struct Row {
        bool ai;
        bool cleared;
    };
    for (const Row& r : {Row{true, false}, Row{false, true}}) {
        SCOPED_TRACE(r.ai);
        // Lets the one-second cooldown left by the previous row run out, since a refused launch
        // would leave the bar untouched whatever the AI flag says.
        Run(1.1);
        hero->SetAI(r.ai);
        bar.current = a;
        a->SetIsLaunched(true);
        EXPECT_EQ(bar.current == nullptr, r.cleared);
    }
}

TEST_F(AbilityControllerTest, AnAIHerosModelsAreInitializedWhenItIsSetUp) {
    // Each pass builds its own ability and wrapper, so the counts start at zero. For the AI the
    // set-up gives 1 and the explicit call adds nothing; for the player the count goes from 0 to 1
    // at the explicit call.
    for (bool ai : {true, false}) {
        SCOPED_TRACE(ai);
        auto [a, c] = Add<ActiveController>(1.0f, 0);
        platform::GameObject& o = world.CreateObject("wrapper");
        o.SetActive(false);
        auto& wrapper = o.AddComponent<VYR_HeroAbilitiesWrapper_Controller>();
        wrapper.SetIsAI(ai);
        wrapper.SetHeroAbilities({platform::Ref<VYR_Abs_HeroAbility_Actor>(a)});
        o.SetActive(true);
        world.Step(kFrame);
        EXPECT_EQ(c->probe.initializes, ai ? 1 : 0);
        EXPECT_EQ(a->IsInitialized(), ai);
        wrapper.InitializeAbilities();
        EXPECT_EQ(c->probe.initializes, 1) << "initialized once, whoever asks";
    }
}

class TestNPCAbility final : public VYR::Actors::Abilities::VYR_Abs_NPCAbility_Actor {};
class NPCController final : public VYR_Abs_NPCAblity_Controller<TestNPCAbility> {
  public:
    int initializes = 0, casts = 0;
    void Initialize() override { ++initializes; }

  protected:
    platform::Routine _AbilityCoroutine() override {
        ++casts;
        co_await platform::WaitSeconds{0.5f};
        // The routine itself reports the cooldown when its half second is over; there is no
        // separate closing call as in the hero controllers above.
        Actor()->SetIsOnCooldown(true);
    }
};

TEST_F(AbilityControllerTest, NonHeroAbilityCastsCoolsDownAndIsUsableAgain) {
    platform::GameObject& o = world.CreateObject("monster");
    o.SetActive(false);
    auto& model = o.AddComponent<TestNPCAbility>();
    model.SetCooldown(2.0f);
    auto& c = o.AddComponent<NPCController>();
    o.SetActive(true);
    // Setting the flag is what leads to the controller's Initialize, which the count of 1 below
    // confirms.
    model.SetIsInitialized(true);
    model.SetIsLaunched(true);
    model.SetIsLaunched(true);
    EXPECT_EQ(c.casts, 1) << "USED: the second request is ignored";
    EXPECT_EQ(c.initializes, 1);
    Run(0.6);
    EXPECT_TRUE(model.IsOnCooldown());
    model.SetIsLaunched(true);
    EXPECT_EQ(c.casts, 1);
    // The cooldown began about 0.5 seconds after the launch and lasts 2, so it ends near 2.5; the
    // two runs add up to 2.7.
    Run(2.1);
    EXPECT_FALSE(model.IsOnCooldown());
    EXPECT_EQ(model.AbilityCurrentState(), EAbilityState::USABLE);
    model.SetIsLaunched(true);
    EXPECT_EQ(c.casts, 2);
}

}  // namespace
}  // namespace vyr_test
