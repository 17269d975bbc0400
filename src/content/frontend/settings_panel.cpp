/*
 * Builds the settings canvas and ties each group of controls to the component that acts on it. The
 * canvas root stays active and carries the opener and the two graphics components, while the
 * full-screen shade under it is the part that is shown and hidden. Camera, language and volume
 * components sit on the frame inside that shade. Each section's function creates its controls,
 * stores references to them in its component and adds callbacks where the component has to be told
 * of a change. The post-processing objects are built separately and do not depend on the panel.
 */
#include "content/frontend/settings_panel.h"

#include <array>

#include "camera/CameraPreferences.h"
#include "content/frontend/control_actions.h"
#include "content/frontend/frontend_widgets.h"
#include "frontend/settings/LocaleSelectionMenu.h"
#include "frontend/settings/QZSettings.h"
#include "frontend/settings/SettingsChannel.h"
#include "frontend/settings/VYR_CameraView_Settings.h"
#include "frontend/settings/VYR_FetchPlayerPref.h"
#include "frontend/settings/VYR_View_Settings.h"
#include "frontend/settings/VolumeSettings.h"
#include "platform/render/post_process_volume.h"
#include "platform/ui/dropdown.h"

namespace VYR::Content {

namespace {

using namespace FrontendUi;
namespace ui = platform::ui;

constexpr glm::vec2 kPanelSize{820.0f, 600.0f};
constexpr float kLabelX = 40.0f;
constexpr float kControlX = 250.0f;

// Measures from the panel's top left corner to the middle of the control's left edge, so y is
// negative going down. Controls of different heights given the same y share a centre line, such as
// a 36 high label beside a 40 high drop-down.
Place Row(float y, float x, glm::vec2 size) {
    return Place{{0.0f, 1.0f}, {0.0f, 0.5f}, {x, y}, size};
}

void SectionLabel(platform::World& world, platform::GameObject& panel, float y, const char* key) {
    Caption(world, key, panel, Row(y, kLabelX, {200, 36}), key, 22, ui::TextAnchor::MiddleLeft)
        .GetComponent<ui::Text>()
        ->SetColor(kAccent);
}

void Graphics(platform::World& world, platform::GameObject& panel, Frontend::QZSettings& settings,
              Frontend::VYR_View_Settings& view) {
    SectionLabel(world, panel, -100, "Graphics");
    constexpr std::array<const char*, 3> levels{"Low", "Medium", "High"};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Gives 250, 400 and 550; with buttons 130 wide, 20 stays free between neighbours.
        const float x = kControlX + 150.0f * static_cast<float>(i);
        // The highlight sits behind its button and shows round it.
        ui::RectTransform& outline =
            Box(world, std::string(levels[i]) + "Outline", panel, Row(-100, x - 4, {138, 48}));
        Panel(outline, kAccent);
        // Despite the field's name these are the outlines, not the buttons. The index is the
        // quality level in the order of the array above: 0 low, 1 medium, 2 high.
        view.qualityLevelButtons[i] = platform::Ref<platform::GameObject>(&outline.gameObject());
        TextButton(world, levels[i], panel, Row(-100, x, {130, 40}), levels[i],
                   [&settings] { settings.ChangeGraphicsQuality(); });
    }
    ui::Toggle& post = LabelledToggle(world, "PostProcessingToggle", panel,
                                      Row(-150, kControlX, {34, 34}), "PostProcessing");
    settings._toggle = platform::Ref<ui::Toggle>(&post);
    // The new value is not passed on, because QZSettings was given the toggle itself just before.
    // Keep that assignment ahead of the callback.
    OnToggle(post, [&settings](bool) { settings.TogglePostProcessing(); });
}

void CameraPart(platform::World& world, platform::GameObject& panel) {
    SectionLabel(world, panel, -210, "Camera");
    auto& camera = panel.AddComponent<Frontend::VYR_CameraView_Settings>();
    // Makes the two toggles alternatives, so choosing one view releases the other. The callbacks
    // pass the flag through, which means the camera component can be told false for a view as well
    // as true.
    auto& group = panel.AddComponent<ui::ToggleGroup>();
    ui::Toggle& free =
        LabelledToggle(world, "FreeViewToggle", panel, Row(-210, kControlX, {34, 34}), "FreeView");
    ui::Toggle& fixed = LabelledToggle(world, "FixedViewToggle", panel,
                                       Row(-210, kControlX + 270, {34, 34}), "FixedView");
    free.SetGroup(&group);
    fixed.SetGroup(&group);
    camera._freeViewToggle = platform::Ref<ui::Toggle>(&free);
    camera._fixedViewToggle = platform::Ref<ui::Toggle>(&fixed);
    OnToggle(free, [&camera](bool on) { camera.CameraFreeView(on); });
    OnToggle(fixed, [&camera](bool on) { camera.CameraFixedView(on); });

    // Label and slider share this holder so that they can be shown or hidden as one. The component
    // gets both: the slider for its value and the holder, under the name _cameraSensitivitySlider,
    // as the object.
    ui::RectTransform& holder =
        Box(world, "CameraSensitivity", panel, Row(-260, kLabelX, {700, 40}));
    Caption(world, "SensitivityLabel", holder.gameObject(),
            Place{{0, 0.5f}, {0, 0.5f}, {30, 0}, {200, 36}}, "Sensitivity", 20,
            ui::TextAnchor::MiddleLeft);
    // Positions here are relative to the holder, which itself starts at kLabelX. Subtracting it
    // gives 250 - 40 = 210, and the slider lines up with the controls of the other rows.
    ui::Slider& slider =
        HorizontalSlider(world, "SensitivitySlider", holder.gameObject(),
                         Place{{0, 0.5f}, {0, 0.5f}, {kControlX - kLabelX, 0}, {400, 24}}, 0.0f,
                         static_cast<float>(Camera::kMaxCameraSensitivity), true);
    camera._cameraSlider = platform::Ref<ui::Slider>(&slider);
    camera._cameraSensitivitySlider = platform::Ref<platform::GameObject>(&holder.gameObject());
}

void Language(platform::World& world, platform::GameObject& panel) {
    SectionLabel(world, panel, -320, "Language");
    ui::RectTransform& r = Box(world, "LanguageDropdown", panel, Row(-320, kControlX, {300, 40}));
    Panel(r, kButton, true);
    auto& dropdown = r.gameObject().AddComponent<ui::Dropdown>();
    ui::Text& caption = PlainText(world, "Caption", r.gameObject(),
                                  Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {-10, 0}, {260, 40}}, 20);
    dropdown.SetCaptionText(&caption);
    dropdown.SetItemHeight(36.0f);
    // No options are added here; the component receives the drop-down with its caption and item
    // height already set.
    panel.AddComponent<Frontend::LocaleSelectionMenu>().dropDown =
        platform::Ref<ui::Dropdown>(&dropdown);
}

void Sound(platform::World& world, platform::GameObject& panel) {
    SectionLabel(world, panel, -380, "Sound");
    auto& volumes = panel.AddComponent<Frontend::VolumeSettings>();
    constexpr std::array<const char*, 3> keys{"MasterVolume", "MusicVolume", "EffectsVolume"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The rows lie at -380, -424 and -468. The last label ends at -486, above the bottom
        // buttons, whose top edge is at -600 + 24 + 48 = -528; a fourth row would run into them.
        const float y = -380.0f - 44.0f * static_cast<float>(i);
        Caption(world, std::string(keys[i]) + "Label", panel, Row(y, kControlX, {180, 36}), keys[i],
                20, ui::TextAnchor::MiddleLeft);
        // VolumeSettings knows the sliders by index alone, so the order of the keys decides which
        // volume each one controls: master, music, effects.
        volumes.sliders[i] = platform::Ref<ui::Slider>(
            &HorizontalSlider(world, keys[i], panel, Row(y, kControlX + 190, {330, 22}), 0.0f,
                              static_cast<float>(Frontend::VolumeSettings::kMaxVolume), true));
    }
}

}  // namespace

// The returned opener belongs to the canvas object, not to the caller, who uses it to ask whether
// the panel is open and to close it. The sorting order must be higher than that of the screen
// underneath.
Frontend::SettingsPanelOpener& BuildSettingsPanel(platform::World& world, int sortingOrder) {
    platform::GameObject& root = ScreenCanvas(world, kSettingsCanvas, sortingOrder).gameObject();
    root.SetActive(false);  // the opener listens from the moment it wakes, with its channel set
    auto& opener = root.AddComponent<Frontend::SettingsPanelOpener>();
    opener.SetListenedChannel(Frontend::SettingsChannel::OpenSettings(world));
    root.SetActive(true);

    ui::RectTransform& shade = Fill(world, kSettingsPanel, root);
    Panel(shade, {0.0f, 0.0f, 0.0f, 0.55f}, true);
    // The opener gets the shade and not the root. Switching off the root would also put the opener
    // to sleep, along with the graphics components beside it.
    opener.panel = platform::Ref<platform::GameObject>(&shade.gameObject());
    ui::RectTransform& frame = Box(world, "Frame", shade.gameObject(),
                                   Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPanelSize});
    Panel(frame, kPanel, true);
    platform::GameObject& panel = frame.gameObject();
    Caption(world, "Title", panel, Place{{0.5f, 1.0f}, {0.5f, 1.0f}, {0, -14}, {600, 50}},
            "Settings", 34);

    // On the canvas, which stays active: the stored quality applies from the screen's first
    // frame, before the panel was ever opened.
    auto& view = root.AddComponent<Frontend::VYR_View_Settings>();
    // Both components must exist before Graphics runs, as it fills in their references and
    // captures the settings in its callbacks.
    auto& settings = root.AddComponent<Frontend::QZSettings>();
    settings._view = platform::Ref<Frontend::VYR_View_Settings>(&view);
    Graphics(world, panel, settings, view);
    CameraPart(world, panel);
    Language(world, panel);
    Sound(world, panel);

    TextButton(world, "Close", panel, Place{{1.0f, 0.0f}, {1.0f, 0.0f}, {-30, 24}, {180, 48}},
               "Close", [&opener] { opener.Close(); });
    // Created on every screen that has the panel, the main menu included; QZSettings receives the
    // button's object and not just its click.
    ui::Button& leave = TextButton(world, "LeaveMatch", panel,
                                   Place{{0.0f, 0.0f}, {0.0f, 0.0f}, {30, 24}, {220, 48}},
                                   "LeaveMatch", [&settings] { settings.GoToMainMenu(); });
    settings._leaveGameButton = platform::Ref<platform::GameObject>(&leave.gameObject());
    // Closed last, once all sections are built. Only the shade goes off, so the components on the
    // root keep running.
    shade.gameObject().SetActive(false);
    return opener;
}

void BuildPostProcessing(platform::World& world) {
    platform::GameObject& holder = world.CreateObject("PostProcessing");
    // Sits on the holder, which stays active. On the effect's own object, which starts switched
    // off, it would be asleep and could not switch the effect on.
    holder.AddComponent<Frontend::VYR_FetchPlayerPref>();
    platform::GameObject& effect = world.CreateObject("PostProcessVolume");
    effect.transform().SetParent(&holder.transform());
    effect.AddComponent<platform::PostProcessVolume>();
    effect.SetActive(false);
}

}  // namespace VYR::Content
