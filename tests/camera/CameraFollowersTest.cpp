// The simple followers and the billboard turn.
#include <gtest/gtest.h>

#include "camera/CameraFollowers.h"
#include "camera/CameraTestSupport.h"

using namespace CameraTest;

// Places small follower components in a CameraScene and runs single frames of 1/60 second, after
// which their transform is compared with a position or direction worked out by hand. Unlike the
// rig, they are driven with RunFrame and not with physics steps.
TEST(CameraFollowPlayer, StandsAboveAndBehindTheTargetOrOnItWhileTheOffsetModeIsStored) {
    CameraScene scene(::Team::HELL);
    auto& follower =
        scene.world.CreateObject("Follower").AddComponent<VYR::Camera::CameraFollowPlayer>();
    follower.target = platform::Ref<platform::GameObject>(scene.target);
    follower.cameraPositionY = 9.0f;
    follower.cameraPositionZ = 4.0f;
    scene.target->transform().SetPosition({2.0f, 0.0f, 3.0f});
    scene.world.RunFrame(1.0f / 60.0f);
    // From the target (2, 0, 3): y is 0 + 9 and z is 3 - 4 = -1.
    EXPECT_EQ(follower.transform().Position(), glm::vec3(2.0f, 9.0f, -1.0f));
    EXPECT_TRUE(scene.prefs->SetCameraPositionPreference(1));
    scene.world.RunFrame(1.0f / 60.0f);
    // The mode is read again while running, so storing 1 drops both distances in the very next
    // frame.
    EXPECT_EQ(follower.transform().Position(), glm::vec3(2.0f, 0.0f, 3.0f));
}

TEST(FollowScript, EasesTowardsTheRigsTargetPlusItsOffset) {
    CameraScene scene(::Team::HELL);
    auto& follower = scene.world.CreateObject("Follower").AddComponent<VYR::Camera::FollowScript>();
    follower.speed = 30.0f;  // 30 x 1/60: half the way per frame
    follower.offset = {0.0f, 1.0f, 0.0f};
    scene.world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(follower.transform().Position(), glm::vec3(0.0f));  // the rig has no target yet
    scene.rig->SetFocusedTarget(&scene.target->transform());
    scene.target->transform().SetPosition({8.0f, 0.0f, 0.0f});
    scene.world.RunFrame(1.0f / 60.0f);
    // Only the way to the target is halved, 8 to 4; the offset is added whole. Easing towards
    // target plus offset would give y = 0.5.
    EXPECT_LT(glm::distance(follower.transform().Position(), glm::vec3(4.0f, 1.0f, 0.0f)), 1e-4f);
}

TEST(LookAtCamera, TurnsTowardsTheMainCamera) {
    CameraScene scene(::Team::HELL);
    scene.rig->transform().SetPosition({0.0f, 10.0f, -10.0f});
    auto& board = scene.world.CreateObject("Board").AddComponent<VYR::Camera::LookAtCamera>();
    scene.world.RunFrame(1.0f / 60.0f);
    // The board stands at the origin, so the direction to the camera is simply the camera's
    // position, normalized.
    EXPECT_LT(glm::distance(board.transform().Forward(), glm::normalize(glm::vec3(0, 10, -10))),
              1e-4f);
}
