// The settings panel over the real preferences file: what a player sets (quality, post-
// processing, camera, language, volumes) is stored, and a new run on the same file starts with
// it. The panel opens through the settings channel, and the post-processing object follows
// the toggle.
#include "content/frontend/settings_panel.h"

#include <gtest/gtest.h>

#include "content/frontend/frontend_scenes.h"
#include "content/localization/install_localization.h"
#include "frontend/FrontendTestSupport.h"
#include "frontend/settings/QZSettings.h"
#include "frontend/settings/SettingsChannel.h"
#include "frontend/settings/VolumeSettings.h"
#include "platform/localization/localization.h"
#include "platform/render/post_process_volume.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

using namespace VYR::Content;
namespace Keys = VYR::PreferenceKeys;

namespace {

// Returns the first component of type T whose object has this name, or null. The tests use the
// result directly, so the names they pass must match the ones the panel gives its controls.
template <class T>
T* Named(platform::World& world, const std::string& name) {
    for (T* c : world.FindComponents<T>())
        if (c->gameObject().Name() == name) return c;
    return nullptr;
}

// Stands for one start of the program on a given preferences file. Building a second one on the
// same file is the restart.
struct PanelRun {
    platform::World world;
    VYR::Frontend::SettingsPanelOpener* opener = nullptr;

    explicit PanelRun(const std::filesystem::path& file) {
        // The preferences come first, because language, quality and the panel all start from
        // stored values.
        auto& prefs = world.AddService<VYR::PlayerPreferences>(file);
        // Called on each start, including the second one on a file that already has values, and
        // must not overwrite what the player chose.
        EXPECT_TRUE(prefs.ApplyFirstRun());
        EXPECT_TRUE(InstallLocalization(world, VYR_DATA_DIR));
        EnsureScreenServices(world);
        opener = &BuildSettingsPanel(world, 0);
        BuildPostProcessing(world);
        // One frame lets the newly built objects start before a test looks at them.
        world.Step(1.0f / 60.0f);
    }
    void Open() {
        VYR::Frontend::SettingsChannel::OpenSettings(world)->Raise();
        // Raising the channel only asks for the panel; a few frames pass before its controls are
        // used.
        for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
    }
};

TEST(SettingsPanel, WhatThePlayerSetsSurvivesARestart) {
    const auto file = vyr_test::FreshPreferencesFile("settings_restart");
    {
        // The inner block destroys the first world before the second is built, so the values can
        // reach the second run only through the file.
        PanelRun first(file);
        EXPECT_EQ(first.world.DeviceInfo().qualityLevel, VYR::Frontend::kHighQualityLevel);
        first.Open();
        ASSERT_TRUE(first.opener->IsOpen());
        first.world.FindComponents<VYR::Frontend::QZSettings>().front()->SetLowQuality();
        Named<platform::ui::Toggle>(first.world, "PostProcessingToggle")->SetIsOn(false);
        Named<platform::ui::Toggle>(first.world, "FixedViewToggle")->SetIsOn(true);
        // The dropdown takes an index. Index 1 is stored as the language preference and selects
        // the locale "de" in the next run.
        Named<platform::ui::Dropdown>(first.world, "LanguageDropdown")->SetValue(1);  // Deutsch
        Named<platform::ui::Slider>(first.world, "MusicVolume")->SetValue(40.0f);
        first.opener->Close();
        EXPECT_FALSE(first.opener->IsOpen());
    }
    PanelRun second(file);
    // Checked before the panel is opened: the stored quality has to be applied at startup, not
    // when the settings are shown.
    EXPECT_EQ(second.world.DeviceInfo().qualityLevel, VYR::Frontend::kLowQualityLevel);
    const VYR::PlayerPreferences& prefs = *VYR::PlayerPreferences::Of(second.world);
    EXPECT_EQ(prefs.GetInt(Keys::GraphicsQuality), 1);
    EXPECT_EQ(prefs.GetInt(Keys::PostProcessing), 0);
    EXPECT_EQ(prefs.GetInt(Keys::CameraPositionPref), 1);
    EXPECT_EQ(prefs.GetInt(Keys::CameraJoystickSensitivity), 1);
    EXPECT_EQ(prefs.GetInt(Keys::LanguagePreference), 1);
    EXPECT_EQ(prefs.GetInt(Keys::MusicVolume), 40);
    // The test never moves this slider, so 100 shows that storing the music volume left the master
    // volume alone.
    EXPECT_EQ(prefs.GetInt(Keys::MasterVolume), 100);
    EXPECT_EQ(platform::Localization::Of(second.world)->SelectedLocale()->code, "de");
    // Opening the panel has to fill the controls from the stored values and not write the
    // controls' initial values back.
    second.Open();
    EXPECT_FALSE(Named<platform::ui::Toggle>(second.world, "PostProcessingToggle")->IsOn());
    EXPECT_EQ(Named<platform::ui::Slider>(second.world, "MusicVolume")->Value(), 40.0f);
}

TEST(SettingsPanel, ThePostProcessingEffectFollowsTheToggle) {
    // Each test uses its own file name, so neither sees the other's settings.
    PanelRun run(vyr_test::FreshPreferencesFile("settings_post"));
    run.world.Step(1.0f / 60.0f);
    EXPECT_EQ(run.world.FindComponents<platform::PostProcessVolume>().size(), 0u)
        << "no first-run marker from the splash here: the stored 0 switches it off";
    run.Open();
    Named<platform::ui::Toggle>(run.world, "PostProcessingToggle")->SetIsOn(true);
    // The volume component appears only once a frame has passed after the toggle changes, hence
    // the step before counting.
    run.world.Step(1.0f / 60.0f);
    EXPECT_EQ(run.world.FindComponents<platform::PostProcessVolume>().size(), 1u);
}

}  // namespace
