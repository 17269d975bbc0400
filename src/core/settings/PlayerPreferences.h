// The player's stored settings: one holder per world (a service kept across scene loads) over
// the platform's integer preferences. Every system that reads or writes a setting goes through
// it, under the keys below.
//
//   world.AddService<VYR::PlayerPreferences>(platform::Preferences::DefaultFile());
//   if (auto* p = VYR::PlayerPreferences::Of(world)) p->SetCameraPositionPreference(1);
//
// Without the service (headless runs, most tests) every key reads 0 and writes go nowhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/prefs/preferences.h"
#include "platform/scene/world.h"

namespace VYR {

namespace PreferenceKeys {
/// The camera mode, a CameraType value (0 FixedCentered, 1 FixedOffset).
inline constexpr std::string_view CameraPositionPref = "CameraPositionPref";
/// Multiplier of the camera stick, a whole number (0: the stick does nothing).
inline constexpr std::string_view CameraJoystickSensitivity = "CameraJoystickSensitivity";
/// The index of the chosen language in the localization's list of locales.
inline constexpr std::string_view LanguagePreference = "LanguagePreference";
/// 1 low, 2 medium, 3 high; 0 (never set) counts as high.
inline constexpr std::string_view GraphicsQuality = "GraphicsQuality";
/// 1 on, 0 off; set to 1 on the first run (by the splash's loader).
inline constexpr std::string_view PostProcessing = "PostProcessing";
/// First-run markers: of this holder, and of the splash's loader.
inline constexpr std::string_view FirstTime = "FirstTime";
inline constexpr std::string_view FirstTimeLoad = "FirstTimeLoad";
/// The index of the hero locked in on the selection screen (a Heroes value).
inline constexpr std::string_view loadingHeroValue = "loadingHeroValue";
/// Sound volumes, 0..100.
inline constexpr std::string_view MasterVolume = "MasterVolume";
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view EffectsVolume = "EffectsVolume";
}  // namespace PreferenceKeys

/// The language a first run selects: the third locale (English).
inline constexpr std::int32_t kFirstRunLanguagePreference = 2;
/// The volumes a first run stores: nothing muted.
inline constexpr std::int32_t kFirstRunVolume = 100;

class PlayerPreferences : public platform::WorldService {
  public:
    explicit PlayerPreferences(std::filesystem::path file) : _store(std::move(file)) {}

    /// The world's holder, or null.
    static PlayerPreferences* Of(const platform::World& world) {
        return world.GetService<PlayerPreferences>();
    }
    /// The stored value under `key` of `world`'s holder; 0 when absent or without a holder.
    static std::int32_t Read(const platform::World& world, std::string_view key);

    std::int32_t GetInt(std::string_view key) const { return _store.GetInt(key); }
    bool HasKey(std::string_view key) const { return _store.HasKey(key); }
    const std::filesystem::path& File() const { return _store.File(); }

    /// Each stores the value under its key at once; fails (after the store's warning) if the
    /// file could not be written (the value is still kept for this run).
    platform::Status SetCameraPositionPreference(std::int32_t value);
    platform::Status SetCameraJoystickSensitivityPreference(std::int32_t value);
    platform::Status SetLanguagePreference(std::int32_t value);
    platform::Status SetGraphicsSettings(std::int32_t value);
    /// Any other key (post-processing, the first-run markers, the volumes, the hero locked in).
    platform::Status SetInt(std::string_view key, std::int32_t value) {
        return _store.SetInt(key, value);
    }

    /// The first-run defaults, once per preferences file: if "FirstTime" is 0, stores
    /// "LanguagePreference" = 2 and "FirstTime" = 1; the three volumes start at 100 unless a
    /// value is stored (a missing volume would read as silence). Later runs change nothing.
    platform::Status ApplyFirstRun();

  private:
    platform::Preferences _store;
};

}  // namespace VYR
