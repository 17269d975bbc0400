// The camera part of the settings: the fixed-view toggle sets the sensitivity to 1 and hides
// its slider, and closing the panel stores mode 1 and sensitivity 1; the free-view toggle
// shows the slider again. Closing without touching a toggle keeps the stored mode.
#include <gtest/gtest.h>

#include "frontend/FrontendTestSupport.h"
#include "frontend/settings/VYR_CameraView_Settings.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

using VYR::Frontend::VYR_CameraView_Settings;
namespace Keys = VYR::PreferenceKeys;

namespace {

// Opens the camera settings on a store of its own, works the two view toggles and reads back what
// closing the panel saved. Preferences a test needs must be stored before Open, which wires the
// widgets and runs one frame. From then on the panel keeps its state in the widgets and in its
// mode value, and the store is read again only after the panel is deactivated.
struct CameraPanel : ::testing::Test {
    vyr_test::FrontendWorld fw{"camera_panel"};
    platform::GameObject* panel = nullptr;
    platform::GameObject* sliderHolder = nullptr;
    platform::ui::Slider* slider = nullptr;
    platform::ui::Toggle* free = nullptr;
    platform::ui::Toggle* fixed = nullptr;

    VYR_CameraView_Settings& Open() {
        platform::World& w = fw.world;
        panel = &w.CreateObject("panel");
        sliderHolder = &w.CreateObject("slider");
        slider = &sliderHolder->AddComponent<platform::ui::Slider>();
        // The range has to hold the 4 and the 6 that the tests use.
        slider->SetMaxValue(10.0f);
        slider->SetWholeNumbers(true);
        free = &w.CreateObject("free").AddComponent<platform::ui::Toggle>();
        fixed = &w.CreateObject("fixed").AddComponent<platform::ui::Toggle>();
        auto& v = panel->AddComponent<VYR_CameraView_Settings>();
        v._cameraSlider = slider;
        v._cameraSensitivitySlider = sliderHolder;
        v._freeViewToggle = free;
        v._fixedViewToggle = fixed;
        // The fields have to be set by this first frame; after it the widgets show the stored
        // preferences.
        w.Step(1.0f / 60.0f);
        return v;
    }
};

TEST_F(CameraPanel, TheFixedViewSetsSensitivityOneHidesTheSliderAndClosingStoresOneAndOne) {
    // Any value but 1 will do here, so that the change to 1 below can be seen.
    ASSERT_TRUE(fw.Prefs().SetCameraJoystickSensitivityPreference(4));
    VYR_CameraView_Settings& v = Open();
    EXPECT_EQ(slider->Value(), 4.0f);
    EXPECT_TRUE(free->IsOn());
    EXPECT_FALSE(fixed->IsOn());
    v.CameraFixedView(true);
    EXPECT_EQ(slider->Value(), 1.0f);
    EXPECT_FALSE(sliderHolder->ActiveSelf());
    // Deactivating the panel is what closing means here, and it has to write both preferences.
    panel->SetActive(false);
    EXPECT_EQ(fw.Prefs().GetInt(Keys::CameraPositionPref), 1);
    EXPECT_EQ(fw.Prefs().GetInt(Keys::CameraJoystickSensitivity), 1);
}

TEST_F(CameraPanel, TheFreeViewShowsTheSliderAndClosingStoresItsWholePart) {
    // Starting from the fixed view gives a hidden slider, so showing it again is a real change.
    ASSERT_TRUE(fw.Prefs().SetCameraPositionPreference(1));
    VYR_CameraView_Settings& v = Open();
    EXPECT_FALSE(sliderHolder->ActiveSelf());
    v.CameraFreeView(true);
    EXPECT_TRUE(sliderHolder->ActiveSelf());
    // Moved after the switch to the free view, so closing has to save the slider's present value.
    slider->SetValue(6.0f);
    panel->SetActive(false);
    EXPECT_EQ(fw.Prefs().GetInt(Keys::CameraPositionPref), 0);
    EXPECT_EQ(fw.Prefs().GetInt(Keys::CameraJoystickSensitivity), 6);
}

TEST_F(CameraPanel, ClosingWithoutATouchKeepsTheStoredMode) {
    ASSERT_TRUE(fw.Prefs().SetCameraPositionPreference(1));
    ASSERT_TRUE(fw.Prefs().SetCameraJoystickSensitivityPreference(1));
    Open();
    // Mode 1 must have been taken over when the panel opened; a panel that began at 0 would
    // overwrite it here.
    panel->SetActive(false);
    EXPECT_EQ(fw.Prefs().GetInt(Keys::CameraPositionPref), 1);
}

TEST_F(CameraPanel, SwitchingOffAToggleDoesNothing) {
    VYR_CameraView_Settings& v = Open();
    // Each handler acts on true only, so the toggle being switched off cannot undo the choice of
    // the other one.
    v.CameraFixedView(false);
    v.CameraFreeView(false);
    // 0 is the free view, the mode an empty store starts with, so the slider stays visible.
    EXPECT_EQ(v._setCameraModeValue, 0);
    EXPECT_TRUE(sliderHolder->ActiveSelf());
}

}  // namespace
