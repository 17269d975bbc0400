/*
 * Steps a small world by hand and checks which pose, times and parameters an Animator reports.
 * Triggers set between steps take effect in the next step, where a trigger bound to a pose starts
 * it and is consumed. The fixture binds three such triggers, so a test sets one, runs frames and
 * reads the pose. Play, by contrast, changes state and pose at once. The last test evaluates the
 * pose curves directly, without a world.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"

using namespace platform;

namespace {

// Pose lengths in the tests are read in these steps: a 0.4 s swing ends four frames after the one
// that starts it.
constexpr float kFrame = 0.1f;

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() : animator(world.CreateObject("unit").AddComponent<Animator>()) {
        animator.AddPoseOnTrigger("AUTO_ATTACK", Pose::Swing, 0.4f);
        animator.AddPoseOnTrigger("DEAD", Pose::Slump, 0.5f, PoseEnd::Hold);
        // Rest with no length gives the tests a trigger that ends a held slump.
        animator.AddPoseOnTrigger("RESPAWN", Pose::Rest, 0.0f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Must stay declared before animator, because members are initialised in this order and the
    // animator is created inside the world.
    World world;
    Animator& animator;
};

}  // namespace

TEST_F(AnimatorTest, ParametersReadBackWithDefaults) {
    EXPECT_FALSE(animator.GetBool("RUN"));
    EXPECT_EQ(animator.GetFloat("SPEED"), 0.0f);
    EXPECT_EQ(animator.GetInteger("COMBOCOUNT"), 0);
    animator.SetBool("RUN", true);
    animator.SetFloat("SPEED", 0.35f);
    animator.SetInteger("COMBOCOUNT", 2);
    animator.SetInteger("COMBOCOUNT", 3);
    EXPECT_TRUE(animator.GetBool("RUN"));
    EXPECT_FLOAT_EQ(animator.GetFloat("SPEED"), 0.35f);
    EXPECT_EQ(animator.GetInteger("COMBOCOUNT"), 3);
    EXPECT_EQ(animator.GetInteger("SPEED"), 0) << "kinds are separate tables";
}

// The frame that consumes the trigger starts the pose at time 0 and does not advance it. Two more
// frames reach 0.2 s, the middle of the swing, a third 0.3 s, and the fourth 0.4 s, where it
// returns to Rest.
TEST_F(AnimatorTest, PosedTriggerIsConsumedAtTheFramesEndAndSwingsForItsDuration) {
    animator.SetTrigger("AUTO_ATTACK");
    EXPECT_TRUE(animator.GetTrigger("AUTO_ATTACK"));
    EXPECT_EQ(animator.CurrentPose(), Pose::Rest);
    Frames(1);
    EXPECT_FALSE(animator.GetTrigger("AUTO_ATTACK")) << "consumed";
    EXPECT_EQ(animator.TriggerCount("AUTO_ATTACK"), 1);
    EXPECT_EQ(animator.CurrentPose(), Pose::Swing);
    EXPECT_FLOAT_EQ(animator.PoseTime(), 0.0f);
    Frames(2);
    EXPECT_EQ(animator.CurrentPose(), Pose::Swing);
    EXPECT_GT(animator.CurrentPoseSample().pitchDegrees, 10.0f) << "mid-swing leans forward";
    EXPECT_GT(animator.CurrentPoseSample().lunge, 0.0f);
    Frames(1);
    EXPECT_EQ(animator.CurrentPose(), Pose::Swing);
    Frames(1);  // 0.4 s after the start
    EXPECT_EQ(animator.CurrentPose(), Pose::Rest);
    EXPECT_EQ(animator.CurrentPoseSample().pitchDegrees, 0.0f);
}

// DISENGAGE has no pose bound, so no frame consumes it. The count goes up on each SetTrigger, even
// while the trigger is still set.
TEST_F(AnimatorTest, TriggerWithoutPoseStaysSetUntilReset) {
    animator.SetTrigger("DISENGAGE");
    Frames(3);
    EXPECT_TRUE(animator.GetTrigger("DISENGAGE"));
    animator.SetTrigger("DISENGAGE");
    EXPECT_EQ(animator.TriggerCount("DISENGAGE"), 2);
    animator.ResetTrigger("DISENGAGE");
    EXPECT_FALSE(animator.GetTrigger("DISENGAGE"));
    EXPECT_EQ(animator.CurrentPose(), Pose::Rest);
}

TEST_F(AnimatorTest, SlumpHoldsUntilAnotherPoseStarts) {
    animator.SetTrigger("DEAD");
    Frames(1);
    EXPECT_EQ(animator.CurrentPose(), Pose::Slump);
    // 2 s, four times the slump's 0.5 s, so a pose without Hold would be long over.
    Frames(20);
    EXPECT_EQ(animator.CurrentPose(), Pose::Slump);
    const PoseSample slumped = animator.CurrentPoseSample();
    EXPECT_GT(slumped.pitchDegrees, 60.0f);
    EXPECT_LT(slumped.heightScale, 1.0f);
    animator.SetTrigger("RESPAWN");
    Frames(1);
    EXPECT_EQ(animator.CurrentPose(), Pose::Rest);
}

TEST_F(AnimatorTest, LastPosedTriggerOfAFrameWins) {
    animator.SetTrigger("DEAD");
    animator.SetTrigger("AUTO_ATTACK");
    Frames(1);
    EXPECT_EQ(animator.CurrentPose(), Pose::Swing);
    // The losing trigger is consumed as well; otherwise the slump would start one frame late and
    // replace the swing.
    EXPECT_FALSE(animator.GetTrigger("DEAD"));
}

TEST_F(AnimatorTest, SpeedScalesPoseTimeAndZeroFreezes) {
    animator.SetTrigger("AUTO_ATTACK");
    Frames(1);
    animator.speed = 0.0f;
    Frames(10);
    EXPECT_EQ(animator.CurrentPose(), Pose::Swing);
    EXPECT_FLOAT_EQ(animator.PoseTime(), 0.0f);
    // At double speed a 0.1 s frame adds 0.2 s of pose time, so the 0.4 s swing ends on the second
    // frame.
    animator.speed = 2.0f;
    Frames(1);
    EXPECT_NEAR(animator.PoseTime(), 0.2f, 1e-6f);
    Frames(1);
    EXPECT_EQ(animator.CurrentPose(), Pose::Rest);
}

TEST_F(AnimatorTest, PlayEntersAStateAndItsPoseAtTheNormalizedTime) {
    EXPECT_EQ(animator.CurrentStateName(), "");
    animator.AddPoseOnState("Cast", Pose::Cast, 1.0f);
    animator.Play("MOVEMENT_BT");
    EXPECT_EQ(animator.CurrentStateName(), "MOVEMENT_BT");
    EXPECT_EQ(animator.CurrentPose(), Pose::Rest);
    Frames(2);
    EXPECT_NEAR(animator.StateTime(), 0.2f, 1e-6f);
    // Half of the 1 s pose, so pose time starts at 0.5 s, while the time in the state still starts
    // from 0.
    animator.Play("Cast", 0, 0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Cast");
    EXPECT_EQ(animator.StateTime(), 0.0f);
    EXPECT_EQ(animator.CurrentPose(), Pose::Cast);
    EXPECT_FLOAT_EQ(animator.PoseTime(), 0.5f);
}

TEST(Pose, ClipsStartAndEndAtRestExceptTheSlump) {
    for (Pose p : {Pose::Rest, Pose::Swing, Pose::Cast, Pose::Hit}) {
        for (float t : {0.0f, 1.0f}) {
            const PoseSample s = EvaluatePose(p, t);
            EXPECT_NEAR(s.pitchDegrees, 0.0f, 1e-4f);
            EXPECT_NEAR(s.lunge, 0.0f, 1e-4f);
            EXPECT_NEAR(s.heightScale, 1.0f, 1e-4f);
        }
    }
    EXPECT_NEAR(EvaluatePose(Pose::Slump, 0.0f).pitchDegrees, 0.0f, 1e-4f);
    EXPECT_NEAR(EvaluatePose(Pose::Slump, 1.0f).pitchDegrees, 80.0f, 1e-4f);
    // A forward lean tips the top of the body towards +z.
    const glm::vec4 top = EvaluatePose(Pose::Slump, 1.0f).Matrix() * glm::vec4(0, 1, 0, 1);
    EXPECT_GT(top.z, 0.5f);
}
