// The settings panel, one canvas above the screen it belongs to, closed until the settings
// channel (frontend/settings/SettingsChannel.h) is raised:
//
//   graphics   "Low" "Medium" "High" with the lit outline of the current one (QZSettings,
//              VYR_View_Settings), the post-processing toggle
//   camera     free view / fixed view toggles and the stick sensitivity (VYR_CameraView_Settings)
//   language   the drop-down of the locales (LocaleSelectionMenu)
//   sound      master, music and effects volume (VolumeSettings)
//   "Close", and in a match "Leave match" (back to the main menu)
#pragma once

#include "frontend/settings/SettingsPanelOpener.h"
#include "platform/refs/ref.h"
#include "platform/scene/world.h"

namespace VYR::Content {

inline constexpr const char* kSettingsCanvas = "SettingsCanvas";
inline constexpr const char* kSettingsPanel = "SettingsPanel";

/// Builds the panel (closed) and its opener, which listens to the world's settings channel.
Frontend::SettingsPanelOpener& BuildSettingsPanel(platform::World& world, int sortingOrder);

/// The "PostProcessing" object (VYR_FetchPlayerPref) whose child holds the full-screen effect.
void BuildPostProcessing(platform::World& world);

}  // namespace VYR::Content
