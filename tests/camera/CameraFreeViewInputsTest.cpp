// The camera-stick readers: the joystick one scaled by the stored sensitivity, the mouse and
// touch ones acting only in the free view.
#include <gtest/gtest.h>

#include "camera/CameraFreeViewInputs.h"
#include "camera/CameraTestSupport.h"
#include "support/case_names.h"

using namespace CameraTest;
using vyr_test::PrintTo;

// --- the joystick reader

struct StickCase {
    const char* name;
    int sensitivity;  // -1: never stored
    glm::vec2 stick;
    // Expected results: h is 8 x stick x sensitivity and v is 7 x stick x sensitivity.
    float h, v;
};

class CameraStickReader : public ::testing::TestWithParam<StickCase> {};

TEST_P(CameraStickReader, ScalesTheStickBySensitivityAndTheAxisMultipliers) {
    const StickCase& c = GetParam();
    CameraScene scene(::Team::HELL);
    // For -1 the preference is left unwritten, which is a different case from a stored 0, though
    // both must silence the stick.
    if (c.sensitivity >= 0) {
        EXPECT_TRUE(scene.prefs->SetCameraJoystickSensitivityPreference(c.sensitivity));
    }
    scene.Stick(c.stick);
    VYR::Camera::CameraFreeViewJoystickInput reader(scene.world);
    reader.GetInput(scene.target->GetComponent<platform::PlayerInput>());
    EXPECT_FLOAT_EQ(reader.horizontalInput(), c.h);
    EXPECT_FLOAT_EQ(reader.verticalInput(), c.v);
}

// Worked through: 8 x 1 x 3 = 24 for the full push; 8 x -0.6 = -4.8 and 7 x 0.8 = 5.6 for the
// diagonal.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraStickReader,
    ::testing::Values(StickCase{"Sensitivity3FullRight", 3, {1.0f, 0.0f}, 24.0f, 0.0f},
                      StickCase{"Sensitivity1Diagonal", 1, {-0.6f, 0.8f}, -4.8f, 5.6f},
                      StickCase{"SensitivityZero", 0, {1.0f, 1.0f}, 0.0f, 0.0f},
                      StickCase{"NeverStored", -1, {0.0f, -1.0f}, 0.0f, 0.0f}),
    vyr_test::CaseName<StickCase>);

TEST(CameraFreeViewReaders, MouseAndTouchReadersActOnlyInFreeView) {
    CameraScene scene(::Team::HELL);
    VYR::Camera::CameraFreeViewMouseInput mouse(scene.world);
    // A y of 5 counts as the bottom edge, so mouse positions are measured upwards from the bottom
    // of the screen.
    scene.input->WriteControl(platform::control_paths::kMousePosition, glm::vec2(1275.0f, 5.0f));
    // The mouse and touch readers work without a PlayerInput; only the joystick test passes one.
    mouse.GetInput(nullptr);
    EXPECT_EQ(mouse.horizontalInput(), 0.0f);  // not free: nothing
    mouse.SetIsFreeView(true);
    mouse.GetInput(nullptr);
    EXPECT_EQ(mouse.horizontalInput(), 20.0f);  // right edge
    EXPECT_EQ(mouse.verticalInput(), -20.0f);   // bottom edge

    VYR::Camera::CameraFreeViewTouchInput touch(scene.world);
    touch.SetIsFreeView(true);
    // A starting value other than zero is needed to tell "left alone" after one touch from "set to
    // zero" after two.
    touch.SetHorizontalInput(3.0f);
    scene.events->PointerDown(0, {100.0f, 100.0f});
    touch.GetInput(nullptr);
    EXPECT_EQ(touch.horizontalInput(), 3.0f);  // one touch: kept, values unchanged
    EXPECT_EQ(touch.touch.position, glm::vec2(100.0f, 100.0f));
    scene.events->PointerDown(1, {300.0f, 100.0f});
    touch.GetInput(nullptr);
    EXPECT_EQ(touch.horizontalInput(), 0.0f);  // two touches: stopped
}
