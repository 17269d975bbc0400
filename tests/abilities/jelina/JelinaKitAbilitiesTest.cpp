/*
 * Casts three of her abilities in a stepped world and checks what they do to units, to her control
 * state and to the cooldown. A test takes the ability's model from the fixture by slot, launches
 * it with SetIsLaunched(true), lets time pass with Run and then reads positions and flags. Waiting
 * times are built from the models' own durations, speeds and ranges, so they follow the authored
 * data. Launching only starts the work, which makes the order of Run and expectation part of each
 * test.
 */
#include <glm/geometric.hpp>
#include <vector>

#include "abilities/jelina/JelinaKitFixture.h"
#include "abilities/jelina/VYR_Jelina_C2_WingsOfTheWind_Controller.h"
#include "abilities/jelina/VYR_Jelina_EyeOfPaon_Controller.h"
#include "abilities/jelina/VYR_Jelina_GravityEye_Controller.h"

namespace vyr_test {
namespace {

using namespace VYR::Actors::Abilities::Jelina;
using namespace VYR::Controllers::Abilities::Jelina;

// Works on the x-z plane, so a difference in height adds nothing: {0, 0, 6} and {0, 5, 6} are 0
// apart.
float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

class JelinaAbilities : public JelinaKitTest {
  protected:
    void SetUp() override {
        // The base set-up has to come first, because it installs the shared assets that MakeJelina
        // dereferences.
        JelinaKitTest::SetUp();
        MakeJelina(false);
    }
};

TEST_F(JelinaAbilities, GravityEyePullsEachUnitOncePerBallAndAgainWithTheNextBall) {
    auto& eye = Ability<VYR_Jelina_GravityEye_Actor>(GravityEye);
    auto& controller = ControllerOf<VYR_Jelina_GravityEye_Controller>(GravityEye);
    const glm::vec3 aim{0.0f, 0.0f, 6.0f};
    controller.SetTargetPointer([aim] { return std::optional<glm::vec3>(aim); });
    TestFighter& enemy = Unit(Team::HELL, {2.0f, 0.0f, 6.0f});
    TestFighter& ally = Unit(Team::HEAVEN, {-2.0f, 0.0f, 6.0f});
    eye.SetIsLaunched(true);
    // Both units start 2 from the aim, hence 2.0 / _pullingSpeed for the way in: at a speed of 4
    // that would be 0.5 s, on top of the cast and two small margins.
    Run(0.05 + eye._castDuration + 2.0 / eye._pullingSpeed + 0.1);
    ASSERT_TRUE(controller.IsBallShown());
    EXPECT_LT(GroundDistance(enemy.transform().Position(), aim), 0.3f);
    // The ally is exactly as far from the aim as the enemy, so an unchanged x shows that the team
    // decides, not the distance.
    EXPECT_FLOAT_EQ(ally.transform().Position().x, -2.0f);
    EXPECT_FALSE(jelina->IsUsingAbility());
    EXPECT_TRUE(jelina->IsControllable());
    // Out and back in during the same ball: not pulled again.
    enemy.transform().SetPosition({20.0f, 0.0f, 6.0f});
    // Time has to pass at x = 20. Without it the two SetPosition calls would cancel out and no
    // step would see the enemy leave.
    Run(0.1);
    enemy.transform().SetPosition({2.0f, 0.0f, 6.0f});
    Run(0.3);
    ASSERT_TRUE(controller.IsBallShown());
    EXPECT_FLOAT_EQ(enemy.transform().Position().x, 2.0f);
    // A full cooldown outlasts the first ball and lets the next launch through. The enemy still
    // stands 2 from the aim, so the same wait fits again.
    Run(eye.Cooldown());
    ASSERT_FALSE(controller.IsBallShown());
    eye.SetIsLaunched(true);
    Run(0.05 + eye._castDuration + 2.0 / eye._pullingSpeed + 0.1);
    EXPECT_LT(GroundDistance(enemy.transform().Position(), aim), 0.3f) << "the next ball pulls";
}

TEST_F(JelinaAbilities, WingsPushAnEnemyOncePerCastAlongHerFacing) {
    auto& wings = Ability<VYR_Jelina_C2_WingsOfTheWind_Actor>(Wings);
    // The three stand side by side at z = 2 and differ by team or kind, so only the choice of
    // targets can explain why one moves and two stay.
    TestFighter& enemy = Unit(Team::HELL, {0.0f, 0.0f, 2.0f}, VYR_ETargetDescription::Hero);
    TestFighter& ally = Unit(Team::HEAVEN, {1.0f, 0.0f, 2.0f}, VYR_ETargetDescription::Hero);
    TestFighter& tower = Unit(Team::HELL, {-1.0f, 0.0f, 2.0f}, VYR_ETargetDescription::Tower);
    wings.SetIsLaunched(true);
    Run(wings._castDuration + 0.5);
    // One push of _pushDistance (give or take a frame's overshoot), not one per step inside.
    EXPECT_NEAR(enemy.transform().Position().z, 2.0f + wings._pushDistance, 0.25f);
    EXPECT_FLOAT_EQ(ally.transform().Position().z, 2.0f);
    EXPECT_FLOAT_EQ(tower.transform().Position().z, 2.0f);
    EXPECT_FALSE(jelina->IsUsingAbility());
    EXPECT_TRUE(jelina->IsControllable());
}

// Follows one cast through its stages: held during the cast, free while the dash window is open
// and the eye flies, then the dash, then the cooldown.
TEST_F(JelinaAbilities, EyeOfPaonFliesItsRangeAndTheDashRaisesOnDashAtItsStartAndEnd) {
    auto& paon = Ability<VYR_Jelina_EyeOfPaon_Actor>(EyeOfPaon);
    auto& controller = ControllerOf<VYR_Jelina_EyeOfPaon_Controller>(EyeOfPaon);
    auto* eye = controller.Projectile();
    ASSERT_NE(eye, nullptr);
    std::vector<bool> dashes;
    // Subscribed before the launch, so dashes records the cast from its start. The vector is
    // declared first and thus outlives sub, whose callback writes to it by reference.
    const platform::Subscription sub =
        paon.OnDash().Subscribe([&dashes](bool on) { dashes.push_back(on); });
    paon.SetIsLaunched(true);
    // Read before any step: the launch call itself takes control away.
    EXPECT_FALSE(jelina->IsControllable());
    Run(0.05 + paon._castDuration + 0.1);
    EXPECT_TRUE(jelina->IsControllable());
    EXPECT_TRUE(paon.ShowOverlayAbility()) << "the dash button shows in its window";
    // The eye lands (1 s of wind-up and its flight after the cast) inside the window.
    Run(paon._fireActivationDelay + paon._fireLaunchAfterActivationDelay +
        paon.AbilityRange() / eye->Speed() - paon._castDuration);
    // Fatal, because a dash pressed outside the window is ignored and the checks below would then
    // measure nothing.
    ASSERT_TRUE(paon.ShowOverlayAbility());
    const glm::vec3 landed = eye->transform().Position();
    // From its resting place 0.6 in front of her, give or take the last step.
    EXPECT_NEAR(GroundDistance(landed, glm::vec3(0.0f)), 0.6f + paon.AbilityRange(), 0.4f);
    // Without a movement controller she stays put: the dash's own timing is what is measured.
    paon.SetIsOverlayAbilityLaunched(true);
    EXPECT_FALSE(paon.ShowOverlayAbility());
    // The true is raised inside the launch call; the false may only come after the dash has run
    // its time.
    EXPECT_EQ(dashes, (std::vector<bool>{true}));
    // Time is distance over speed: a dash of 6 at speed 12 would last 0.5 s. The next Run relies
    // on this value.
    EXPECT_NEAR(controller._dashDuration, controller._dashDistance / paon._eyeOfPaonDashSpeed,
                1e-4f);
    Run(controller._dashDuration + 0.1);
    EXPECT_EQ(dashes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(jelina->IsControllable());
    EXPECT_TRUE(paon.IsOnCooldown());
}

TEST_F(JelinaAbilities, EyeOfPaonEndsWithoutADashWhenTheWindowPasses) {
    auto& paon = Ability<VYR_Jelina_EyeOfPaon_Actor>(EyeOfPaon);
    paon.SetIsLaunched(true);
    // Waits out the cast and the whole window with 0.2 s to spare and presses nothing, so the
    // cooldown has to start without a dash.
    Run(0.05 + paon._castDuration + paon._eyeOfPaonDashTimeWindow + 0.2);
    EXPECT_FALSE(paon.ShowOverlayAbility());
    EXPECT_TRUE(paon.IsOnCooldown());
    paon.SetIsOverlayAbilityLaunched(true);  // too late: ignored
    EXPECT_FALSE(paon.IsDashing());
    EXPECT_TRUE(jelina->IsControllable());
    EXPECT_FALSE(jelina->IsUsingAbility());
}

}  // namespace
}  // namespace vyr_test
