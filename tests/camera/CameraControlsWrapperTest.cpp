// The camera rig headless: the view of each team, the modes, the stick, the clamps, the lock
// and the stored mode.
#include <gtest/gtest.h>

#include "camera/CameraButtons.h"
#include "camera/CameraControlsWrapper.h"
#include "camera/CameraRetarget.h"
#include "camera/CameraTestSupport.h"
#include "camera/CameraTypeSetting.h"
#include "camera/ICameraFreeViewInput.h"
#include "core/types/EnumNames.h"
#include "support/case_names.h"

using namespace CameraTest;
using VYR::Camera::CameraType;
using VYR::PreferenceKeys::CameraJoystickSensitivity;
using VYR::PreferenceKeys::CameraPositionPref;
using vyr_test::PrintTo;

namespace {

// Drives the camera rig inside a CameraScene, where input, target and mode changes show in the
// camera's position once physics steps have run. Starting preferences are written before
// Initialize, which takes the mode from them. The later tests change the mode through the rig's
// own operations and through the two buttons, and check the current mode and the stored one
// separately, since the two may differ. The last tests cover lifetime: a second rig replaces the
// first, and a CameraRetarget borrows the rig and gives it back.
class CameraRigTeams : public ::testing::TestWithParam<::Team> {
  protected:
    CameraRigTeams() : scene(GetParam()) {
        // Off the origin on both ground axes, so a camera that ignored the target's position could
        // not pass by chance.
        scene.target->transform().SetPosition({5.0f, 0.0f, -3.0f});
    }
    bool Heaven() const { return GetParam() == ::Team::HEAVEN; }
    // The preferences must be written before Initialize for the rig to start in the wanted mode.
    // The closing physics step puts the camera in its place, so a position read right after Start
    // is a valid home.
    void Start(CameraType mode, int sensitivity) {
        EXPECT_TRUE(scene.prefs->SetCameraPositionPreference(static_cast<int>(mode)));
        EXPECT_TRUE(scene.prefs->SetCameraJoystickSensitivityPreference(sensitivity));
        scene.Initialize(GetParam());
        scene.Physics();
    }
    CameraScene scene;
};

}  // namespace

TEST_P(CameraRigTeams, LooksDownAtItsTeamsSideAndFollowsTheTarget) {
    Start(CameraType::FixedCentered, 1);
    EXPECT_TRUE(scene.rig->IsReady());
    const glm::vec3 forward = scene.rig->transform().Forward();
    EXPECT_NEAR(forward.y, -std::sqrt(0.5f), 1e-5f);  // 45 degrees down
    // A unit vector pointing 45 degrees down has 0.707 in y and 0.707 along the ground. HEAVEN
    // looks towards -z and HELL towards +z.
    EXPECT_NEAR(forward.z, Heaven() ? -std::sqrt(0.5f) : std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(forward.x, 0.0f, 1e-5f);
    const glm::vec3 t = scene.target->transform().Position();
    EXPECT_LT(glm::distance(scene.Position(), scene.FollowPosition(t)), 1e-4f);
    // The target stays in the middle of the view whichever way the team looks.
    const float behind = Heaven() ? scene.Position().z - t.z : t.z - scene.Position().z;
    EXPECT_FLOAT_EQ(behind, 10.0f);

    scene.target->transform().SetPosition({-7.0f, 0.0f, 9.0f});
    scene.Physics();
    // A single step covers the whole jump of the target: following does not ease.
    EXPECT_LT(glm::distance(scene.Position(), scene.FollowPosition({-7.0f, 0.0f, 9.0f})), 1e-4f);
}

TEST_P(CameraRigTeams, CenteredPansAtTheStickSpeedWhileHeldAndSnapsBackOnRelease) {
    Start(CameraType::FixedCentered, 2);
    const glm::vec3 home = scene.Position();
    scene.Stick({1.0f, 0.5f});  // h = 8 x 1 x 2 = 16, v = 7 x 0.5 x 2 = 7 units per second
    scene.Physics(50);          // one second
    const glm::vec3 panned = scene.Position() - home;
    // HEAVEN's view is turned round: pushing right moves towards -x, up towards -z.
    const float side = Heaven() ? -1.0f : 1.0f;
    // The speed adds up over 50 steps of 0.02 seconds, giving (-16, -7) for HEAVEN and (16, 7) for
    // HELL.
    EXPECT_NEAR(panned.x, side * 16.0f, 1e-3f);
    EXPECT_NEAR(panned.z, side * 7.0f, 1e-3f);
    EXPECT_FLOAT_EQ(panned.y, 0.0f);
    // Pushing right moves the view to the screen's right.
    EXPECT_GT(glm::dot(panned, scene.rig->transform().Right()), 0.0f);

    scene.Stick({0.0f, 0.0f});
    scene.Physics();
    // The pan is dropped in the first step with a centred stick, without gliding back.
    EXPECT_LT(glm::distance(scene.Position(), home), 1e-4f);
}

TEST_P(CameraRigTeams, OffsetKeepsTheLastPushUntilADoubleTapOnTheMap) {
    Start(CameraType::FixedOffset, 1);
    const glm::vec3 home = scene.Position();
    scene.Stick({0.5f, -1.0f});  // h = 4, v = -7
    // In this mode the stick sets a displacement and not a speed: with 8 x 0.5 = 4 and 7 x -1 =
    // -7, three steps still give 4 and -7 and not three times as much.
    scene.Physics(3);
    scene.Stick({0.0f, 0.0f});
    // Ten steps with the stick at rest show that the last push is held and does not fade.
    scene.Physics(10);
    const float side = Heaven() ? -1.0f : 1.0f;
    EXPECT_NEAR(scene.Position().x - home.x, side * 4.0f, 1e-4f);
    EXPECT_NEAR(scene.Position().z - home.z, side * -7.0f, 1e-4f);

    // A single tap keeps the offset; the second tap of a double tap clears it from the next
    // step on, even when no physics step falls in the frame of the tap.
    scene.events->PointerDown(3, {640.0f, 400.0f});
    scene.world.RunFrame(0.01f);
    scene.events->PointerUp(3, {640.0f, 400.0f});
    scene.world.RunFrame(0.01f);
    scene.Physics();
    EXPECT_NEAR(scene.Position().x - home.x, side * 4.0f, 1e-4f);
    // The second press lands one pixel away and still counts as a double tap. It is never lifted,
    // so the press alone is enough to clear the offset.
    scene.events->PointerDown(3, {641.0f, 400.0f});
    scene.world.RunFrame(0.01f);
    scene.Physics();  // the step after the tap still shows the offset
    EXPECT_NEAR(scene.Position().x - home.x, side * 4.0f, 1e-4f);
    scene.Physics();
    EXPECT_LT(glm::distance(scene.Position(), home), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Teams, CameraRigTeams, ::testing::Values(::Team::HEAVEN, ::Team::HELL),
                         vyr_test::EnumCaseName<::Team>);

// --- the stick in every mode: sensitivity 0, the clamps

struct ModeCase {
    const char* name;
    CameraType mode;
};

class CameraRigModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(CameraRigModes, WithSensitivityZeroTheStickDoesNothing) {
    CameraScene scene(::Team::HELL);
    // No sensitivity is stored in this test; an absent one scales the stick by 0.
    EXPECT_TRUE(scene.prefs->SetCameraPositionPreference(static_cast<int>(GetParam().mode)));
    scene.Initialize(::Team::HELL);
    scene.Physics();
    const glm::vec3 before = scene.Position();
    scene.Stick({1.0f, 1.0f});
    scene.Physics(25);
    // Exact equality over 25 steps, so that not even a slow drift passes.
    EXPECT_EQ(scene.Position(), before);
    // Looks at the reader too, so the test shows that the input itself is zero and not only that
    // the camera stood still.
    EXPECT_EQ(scene.rig->cameraFreeViewInput()->horizontalInput(), 0.0f);
}

TEST_P(CameraRigModes, ThePlacementNeverLeavesTheClampRectangleAndTheZoomKeepsItsGroundPoint) {
    CameraScene scene(::Team::HEAVEN);
    EXPECT_TRUE(scene.prefs->SetCameraJoystickSensitivityPreference(10));
    scene.Initialize(::Team::HEAVEN);
    scene.Physics();
    // Panned (centered) or pushed (offset) far out, with the target beyond a corner, then in
    // the mode under test, zoomed out.
    scene.Stick({-1.0f, -1.0f});
    // No mode is stored, so this push happens in the centered mode. At sensitivity 10 it is 8 x -1
    // x 10 = -80 units per second, turned to +80 for HEAVEN, so 100 steps ask for 160 units along
    // +x, towards the corner the target then goes beyond.
    scene.Physics(100);
    scene.target->transform().SetPosition({300.0f, 0.0f, 300.0f});
    scene.rig->SetCurrentCameraType(GetParam().mode);
    scene.rig->cameraZoomCapability()->ZoomOutMax();
    scene.Physics(50);
    // The desired position is the clamped placement before the zoom is added; the zoomed position
    // is checked further down.
    const glm::vec3 p = scene.rig->desiredPosition();
    const auto& s = *scene.setting;
    // The x value must sit exactly on an edge, which proves that the clamp acted; for z it is
    // enough to stay within the range.
    EXPECT_TRUE(p.x == s.clampOnX.max || p.x == s.clampOnX.min) << p.x;
    EXPECT_GE(p.z, s.clampOnZ.min);
    EXPECT_LE(p.z, s.clampOnZ.max);
    // 5 levels of 2 units back along the view from there.
    const glm::vec3 forward = scene.rig->transform().Forward();
    // The zoom is applied after the clamp. At 45 degrees, 10 units back along the view means about
    // 7.07 up and 7.07 along the ground, so the zoomed camera can stand outside the rectangle
    // while its placement stays inside.
    EXPECT_LT(glm::distance(scene.Position(), p - forward * 10.0f), 1e-4f);
}

// The cast 7 checks that a mode value without a name here still obeys both rules.
INSTANTIATE_TEST_SUITE_P(Modes, CameraRigModes,
                         ::testing::Values(ModeCase{"FixedCentered", CameraType::FixedCentered},
                                           ModeCase{"FixedOffset", CameraType::FixedOffset},
                                           ModeCase{"FreeView", CameraType::FreeView},
                                           ModeCase{"Unknown", static_cast<CameraType>(7)}),
                         vyr_test::CaseName<ModeCase>);

// --- the mode operations and the buttons

TEST(CameraRigModes, EachOperationSetsItsModeAndStoresWhatItShould) {
    CameraScene scene(::Team::HELL);
    scene.Initialize(::Team::HELL);
    VYR::Camera::CameraControlsWrapper& rig = *scene.rig;
    VYR::Camera::CameraTypeSetting& preset =
        scene.world.CreateObject("Preset").AddComponent<VYR::Camera::CameraTypeSetting>();
    preset.cameraType = CameraType::FixedOffset;
    const struct {
        const char* name;
        // A plain function pointer gives the rows one common type. The lambdas capture nothing, so
        // they convert to it, and their auto parameters are deduced from this signature.
        void (*run)(VYR::Camera::CameraControlsWrapper&, const VYR::Camera::CameraTypeSetting&);
        CameraType mode;
        int stored;  // -1: the stored value is left as it was (5 below)
    } steps[] = {
        {"ChangeCameraToOffsetted", [](auto& r, auto&) { r.ChangeCameraToOffsetted(); },
         CameraType::FixedOffset, 1},
        {"ChangeCameraToCentered", [](auto& r, auto&) { r.ChangeCameraToCentered(); },
         CameraType::FixedCentered, 0},
        {"ChangeCameraToFreeView", [](auto& r, auto&) { r.ChangeCameraToFreeView(); },
         CameraType::FreeView, -1},
        {"ChangeCameraType", [](auto& r, auto&) { r.ChangeCameraType(CameraType::FreeView); },
         CameraType::FreeView, 2},
        {"ChangeCameraSetting", [](auto& r, auto& p) { r.ChangeCameraSetting(p); },
         CameraType::FixedOffset, 1},
        {"RestoreCameraToSaved", [](auto& r, auto&) { r.RestoreCameraToSaved(); },
         static_cast<CameraType>(5), -1},
    };
    for (const auto& step : steps) {
        // Each row starts from the same state, so none leans on the one before. The 5 differs from
        // the 0, 1 and 2 that the operations write, so an untouched preference can be told from a
        // written one. It also shows that RestoreCameraToSaved takes over the stored number as it
        // is.
        EXPECT_TRUE(scene.prefs->SetCameraPositionPreference(5));
        // Sets the current mode without storing it; otherwise the rows marked -1 would not find
        // the 5 afterwards.
        rig.SetCurrentCameraType(CameraType::FixedCentered);
        step.run(rig, preset);
        EXPECT_EQ(rig.currentCameraType(), step.mode) << step.name;
        EXPECT_EQ(scene.prefs->GetInt(CameraPositionPref), step.stored < 0 ? 5 : step.stored)
            << step.name;
    }
}

TEST(CameraRigModes, WithoutAStoredModeTheCameraStartsCentered) {
    CameraScene scene(::Team::HELL);
    // A mode set before Initialize is overwritten by it, even when nothing is stored.
    scene.rig->SetCurrentCameraType(CameraType::FreeView);
    scene.Initialize(::Team::HELL);
    EXPECT_EQ(scene.rig->currentCameraType(), CameraType::FixedCentered);
}

TEST(CameraLockButton, TogglingTwiceReturnsToTheStoredModeAndHidesTheModeSwitchMeanwhile) {
    CameraScene scene(::Team::HELL);
    // The stored mode (1, offset) and the current one (centered) differ on purpose. Only then does
    // the end of the test show that unlocking goes back to the stored mode and not to the one that
    // was active before the lock.
    EXPECT_TRUE(scene.prefs->SetCameraPositionPreference(1));
    scene.Initialize(::Team::HELL);
    scene.rig->SetCurrentCameraType(CameraType::FixedCentered);  // chosen, not stored
    platform::GameObject& modeButton = scene.world.CreateObject("ModeSwitch");
    auto& lock = scene.world.CreateObject("Lock").AddComponent<VYR::Camera::CameraControlManager>();
    lock.camTarget = platform::Ref<platform::GameObject>(&scene.rig->gameObject());
    lock.switchCameraPositionButton = platform::Ref<platform::GameObject>(&modeButton);

    lock.switchCameraType();
    EXPECT_EQ(scene.rig->currentCameraType(), CameraType::FreeView);
    EXPECT_TRUE(lock.isFreeViewCamera);
    EXPECT_FALSE(modeButton.ActiveSelf());
    // The free view must not be stored here: the second toggle reads this preference to find its
    // way back.
    EXPECT_EQ(scene.prefs->GetInt(CameraPositionPref), 1);
    lock.switchCameraType();
    EXPECT_EQ(scene.rig->currentCameraType(), CameraType::FixedOffset);
    EXPECT_FALSE(lock.isFreeViewCamera);
    EXPECT_TRUE(modeButton.ActiveSelf());
}

TEST(CameraModeButton, SwitchesBetweenTheTwoFollowingModesAndNotInFreeView) {
    CameraScene scene(::Team::HELL);
    scene.Initialize(::Team::HELL);
    auto& button =
        scene.world.CreateObject("ModeSwitch").AddComponent<VYR::Camera::CameraChangePosition>();
    button.camTarget = platform::Ref<platform::GameObject>(&scene.rig->gameObject());
    // With nothing stored the rig starts centered, so the first press goes to offset and stores 1,
    // and the second goes back and stores 0.
    button.switchCameraPosition();
    EXPECT_EQ(scene.rig->currentCameraType(), CameraType::FixedOffset);
    EXPECT_EQ(scene.prefs->GetInt(CameraPositionPref), 1);
    button.switchCameraPosition();
    EXPECT_EQ(scene.rig->currentCameraType(), CameraType::FixedCentered);
    EXPECT_EQ(scene.prefs->GetInt(CameraPositionPref), 0);
    scene.rig->ChangeCameraToFreeView();
    button.switchCameraPosition();
    // In the free view the press changes nothing, so this button cannot end a free view that the
    // lock button started.
    EXPECT_EQ(scene.rig->currentCameraType(), CameraType::FreeView);
}

// --- one rig per world; the minimap's hold

TEST(CameraRigInstance, ASecondRigDestroysTheFirst) {
    CameraScene scene(::Team::HELL);
    EXPECT_EQ(VYR::Camera::CameraControlsWrapper::Instance(scene.world), scene.rig);
    // From the end of the next step on, scene.rig points to a destroyed component, so the checks
    // below go through Instance and the reference to the second rig.
    auto& second = scene.world.CreateObject("Second Camera")
                       .AddComponent<VYR::Camera::CameraControlsWrapper>();
    scene.Physics();  // destruction happens at the end of the step
    EXPECT_EQ(VYR::Camera::CameraControlsWrapper::Instance(scene.world), &second);
    // Counts the components in the world as well, since Instance alone would not show whether the
    // first rig is really gone.
    EXPECT_EQ(scene.world.FindComponents<VYR::Camera::CameraControlsWrapper>().size(), 1u);
}

TEST(CameraRetarget, FollowsTheDragPointCenteredThenRestoresTargetAndStoredMode) {
    CameraScene scene(::Team::HELL);
    scene.Initialize(::Team::HELL);
    // This call does not write the preference and nothing was stored before, so the 1 found at the
    // end was written by the hold while it borrowed and restored the mode.
    scene.rig->SetCurrentCameraType(CameraType::FixedOffset);
    platform::GameObject& point = scene.world.CreateObject("DragPoint");
    point.transform().SetPosition({20.0f, 0.0f, 20.0f});
    {
        // The inner scope sets how long the hold lasts: its destructor gives back the target and
        // the mode, and the checks after the brace rely on that.
        VYR::Camera::CameraRetarget hold(*scene.rig, &point.transform());
        EXPECT_EQ(scene.rig->currentCameraType(), CameraType::FixedCentered);
        scene.Physics();
        EXPECT_LT(glm::distance(scene.Position(), scene.FollowPosition({20.0f, 0.0f, 20.0f})),
                  1e-4f);
    }
    // Back to the target that the rig followed before the hold, not to an empty one.
    EXPECT_EQ(scene.rig->focusedTarget(), &scene.target->transform());
    EXPECT_EQ(scene.rig->currentCameraType(), CameraType::FixedOffset);
    EXPECT_EQ(scene.prefs->GetInt(CameraPositionPref), 1);
}

TEST(CameraRetarget, AHoldOutlivingTheRigReleasesNothing) {
    // A minimap drag held while the scene ends: the rig goes first, the hold after it.
    CameraScene scene(::Team::HELL);
    scene.Initialize(::Team::HELL);
    platform::GameObject& point = scene.world.CreateObject("DragPoint");
    VYR::Camera::CameraRetarget hold(*scene.rig, &point.transform());
    scene.world.Destroy(scene.rig->gameObject());
    // Destroy takes effect only at the end of a step, so without this one the rig would still
    // exist when the hold is released.
    scene.world.Step(0.02f);
    ASSERT_TRUE(scene.world.FindComponents<VYR::Camera::CameraControlsWrapper>().empty());
    // The hold was made from a rig that no longer exists. Release has to notice this, leave the
    // rig alone and still end up not held.
    hold.Release();
    EXPECT_FALSE(hold.IsHeld());
}
