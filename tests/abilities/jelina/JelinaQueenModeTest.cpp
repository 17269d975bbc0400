/*
 * Runs the two abilities of the kit that a second press switches off, each test once with a
 * player's hero and once with an AI's. SetUp builds her and keeps the model, which tells whether
 * the ability runs or cools down, and the controller, which tells what is up: shield, fire or
 * beam. Tests then press with SetIsLaunched(true), step the world and press again or wait for the
 * end. For the first ability her resource is the shared state that decides how long the mode
 * lasts.
 */
#include <vector>

#include "abilities/jelina/JelinaKitFixture.h"
#include "abilities/jelina/VYR_Jelina_FireOfLife_Controller.h"
#include "abilities/jelina/VYR_Jelina_SolarBurst_Controller.h"

namespace vyr_test {
namespace {

using namespace VYR::Actors::Abilities::Jelina;
using namespace VYR::Controllers::Abilities::Jelina;

class FireOfLifeTest : public JelinaKitTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        JelinaKitTest::SetUp();
        MakeJelina(GetParam());
        life = &Ability<VYR_Jelina_FireOfLife_Actor>(FireOfLife);
        controller = &ControllerOf<VYR_Jelina_FireOfLife_Controller>(FireOfLife);
        queenModes = jelina->OnEnterQueenMode().Subscribe([this](bool on) { modes.push_back(on); });
        cost = life->ManaCost();
        // With a cost of 0, the amounts 2 * cost and cost would be equal and the resource checks
        // would prove nothing.
        ASSERT_GT(cost, 0);
    }
    VYR_Jelina_FireOfLife_Actor* life = nullptr;
    VYR_Jelina_FireOfLife_Controller* controller = nullptr;
    std::vector<bool> modes;
    // Declared after modes and so destroyed before it, since the callback writes to that vector.
    platform::Subscription queenModes;
    std::int32_t cost = 0;
};

// With a cost of 50 she starts at 100 and the switch-on leaves 50. A single cost left does not pay
// for a drain, so the first step ends the mode and the 50 stay with her.
TEST_P(FireOfLifeTest, WithTwiceTheCostQueenModeEndsInItsFirstStepWithoutAShield) {
    jelina->SetResource(2 * cost);
    life->SetIsLaunched(true);
    EXPECT_EQ(jelina->Resource(), cost);  // the switch-on's payment
    Run(0.05);
    EXPECT_EQ(modes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(life->IsRunning());
    EXPECT_TRUE(life->IsOnCooldown());
    // Running out of resource raises no shield; switching off by a second press does.
    EXPECT_FALSE(controller->IsShieldUp());
    EXPECT_EQ(jelina->Resource(), cost);
    EXPECT_TRUE(controller->IsFireBurning()) << "the fire pulses on for its duration";
}

// With a cost of 50: 500 at first, 450 after the switch-on, 50 after eight drains. The first drain
// comes at the start and the eighth before 7.8 s, so the mode lives on until the ninth falls due
// at about 8 s and cannot be paid.
TEST_P(FireOfLifeTest, WithTenTimesTheCostTheDrainPaysEightTimesAndEndsAtEightSeconds) {
    jelina->SetResource(10 * cost);
    life->SetIsLaunched(true);
    Run(7.8);
    EXPECT_TRUE(jelina->IsQueenMode());
    EXPECT_EQ(jelina->Resource(), cost);  // 1 switch-on + 8 drains
    Run(0.4);
    EXPECT_FALSE(jelina->IsQueenMode());
    EXPECT_FALSE(life->IsRunning());
    EXPECT_EQ(jelina->Resource(), cost);
    EXPECT_FALSE(controller->IsShieldUp());
    EXPECT_EQ(modes, (std::vector<bool>{true, false}));
}

TEST_P(FireOfLifeTest, SwitchingOffLeavesTheShieldAndAPressWhileCoolingShowsItAgain) {
    life->SetIsLaunched(true);
    Run(0.5);
    ASSERT_TRUE(jelina->IsQueenMode());
    // A press while it runs is the switch-off. The flags change within the call, while the shield
    // is given 0.1 s to appear.
    life->SetIsLaunched(true);
    EXPECT_FALSE(jelina->IsQueenMode());
    EXPECT_FALSE(life->IsRunning());
    EXPECT_TRUE(life->IsOnCooldown());
    Run(0.1);
    EXPECT_TRUE(controller->IsShieldUp());
    // 0.1 s of the shield's time is already spent, so one more full duration goes past its end.
    Run(life->_shieldDuration);
    EXPECT_FALSE(controller->IsShieldUp());
    // Taken before the next press: a restarted cooldown would read higher than this, one left
    // running reads lower.
    const float countdown = life->CooldownCountdown();
    // Raised by hand, so that the check below shows the press clearing it although no cast is
    // under way.
    jelina->SetIsUsingAbility(true);
    life->SetIsLaunched(true);  // on cooldown: the same switch-off
    Run(0.1);
    EXPECT_TRUE(controller->IsShieldUp());
    EXPECT_FALSE(jelina->IsUsingAbility());
    EXPECT_LT(life->CooldownCountdown(), countdown) << "the running cooldown is not restarted";
    EXPECT_FALSE(jelina->IsQueenMode());
}

TEST_P(FireOfLifeTest, PulsesHealAlliesByTheirShareAndBurnEnemiesCreditingHer) {
    // Replaces the authored share with 5 percent, which ties the expected heals to the units' 450
    // hit points alone.
    life->_healingPercentagePerLevel = {5.0f};
    TestFighter& ally = Unit(Team::HEAVEN, {1.0f, 0.0f, 0.0f});
    ally.SetHitPoint(100);
    TestFighter& enemy = Unit(Team::HELL, {0.0f, 0.0f, 1.5f});
    TestFighter& far = Unit(Team::HELL, {20.0f, 0.0f, 0.0f});
    world.Step(kFrame);
    life->SetIsLaunched(true);
    Run(0.5);
    EXPECT_EQ(ally.HitPoint(), 122);  // 0.05 x 450 = 22.5, truncated
    EXPECT_LT(enemy.HitPoint(), 450);
    EXPECT_EQ(enemy.LastAttacker(), jelina);
    const std::int32_t afterOne = enemy.HitPoint();
    Run(1.0);
    // The second pulse adds 22 again. Truncation happens per pulse: two untruncated heals of 22.5
    // would give 145.
    EXPECT_EQ(ally.HitPoint(), 144);
    EXPECT_LT(enemy.HitPoint(), afterOne);
    EXPECT_EQ(far.HitPoint(), 450);
}

// The parameter goes straight into MakeJelina as its ai argument, so false is the player's run.
INSTANTIATE_TEST_SUITE_P(Control, FireOfLifeTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AI" : "Player"; });

class SolarBurstTest : public JelinaKitTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        JelinaKitTest::SetUp();
        MakeJelina(GetParam());
        burst = &Ability<VYR_Jelina_SolarBurst_Actor>(SolarBurst);
        controller = &ControllerOf<VYR_Jelina_SolarBurst_Controller>(SolarBurst);
    }
    // The natural end and the second press must leave the same state. After a press it is called
    // without a step between, so all of this has to be undone within that press.
    void ExpectEnded() {
        EXPECT_FALSE(burst->IsRunning());
        EXPECT_TRUE(burst->IsOnCooldown());
        EXPECT_FALSE(controller->IsBeamShown());
        EXPECT_TRUE(jelina->IsMovable()) << "left standing still";
        EXPECT_FALSE(jelina->IsUsingAbility());
    }
    VYR_Jelina_SolarBurst_Actor* burst = nullptr;
    VYR_Jelina_SolarBurst_Controller* controller = nullptr;
};

TEST_P(SolarBurstTest, EndsItselfAfterDelayAndDurationHavingBurntWhatStoodInTheBeam) {
    // 5000 hit points are meant to outlast the beam, so that the count of hits is not cut short by
    // a death.
    TestFighter& enemy = Unit(Team::HELL, {0.0f, 0.0f, 4.0f}, VYR_ETargetDescription::Hero, 5000);
    // Stands on the same line but nearer than the enemy, so the beam must pass over it without
    // harming it or stopping there.
    TestFighter& ally = Unit(Team::HEAVEN, {0.0f, 0.0f, 3.0f}, VYR_ETargetDescription::Hero, 5000);
    int hits = 0;
    const platform::Subscription counting =
        enemy.OnHealthChanged().Subscribe([&hits](std::int32_t) { ++hits; });
    world.Step(kFrame);
    burst->SetIsLaunched(true);
    // Still inside the activation delay: she is held in place already, but no beam is out.
    Run(0.3);
    EXPECT_TRUE(burst->IsRunning());
    EXPECT_FALSE(jelina->IsMovable());
    EXPECT_FALSE(controller->IsBeamShown());
    Run(1.0);
    EXPECT_TRUE(controller->IsBeamShown());
    // The 1.3 is the 0.3 and 1.0 already run, so the total comes to delay plus duration plus 0.1
    // s.
    Run(burst->SolarBurstActivationDelay() + burst->SolarBurstDuration() - 1.3 + 0.1);
    ExpectEnded();
    // 3 s of beam at a tick every 0.25 s.
    EXPECT_GE(hits, 10);
    // 3 / 0.25 gives 12 ticks, or 13 when one falls on the very start of the beam; the lower bound
    // leaves room for frame rounding.
    EXPECT_LE(hits, 13);
    EXPECT_EQ(enemy.LastAttacker(), jelina);
    EXPECT_EQ(ally.HitPoint(), 5000);
}

TEST_P(SolarBurstTest, ASecondPressEndsItAtOnceGivingBackMovement) {
    burst->SetIsLaunched(true);
    Run(1.0);
    ASSERT_TRUE(controller->IsBeamShown());
    burst->SetIsLaunched(true);
    ExpectEnded();
}

INSTANTIATE_TEST_SUITE_P(Control, SolarBurstTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AI" : "Player"; });

}  // namespace
}  // namespace vyr_test
