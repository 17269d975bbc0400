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
}  // namespace PreferenceKeys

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

  private:
    platform::Preferences _store;
};

}  // namespace VYR
