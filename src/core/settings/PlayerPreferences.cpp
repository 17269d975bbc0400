#include "core/settings/PlayerPreferences.h"

namespace VYR {

std::int32_t PlayerPreferences::Read(const platform::World& world, std::string_view key) {
    const PlayerPreferences* p = Of(world);
    return p ? p->GetInt(key) : 0;
}

platform::Status PlayerPreferences::SetCameraPositionPreference(std::int32_t value) {
    return _store.SetInt(PreferenceKeys::CameraPositionPref, value);
}

platform::Status PlayerPreferences::SetCameraJoystickSensitivityPreference(std::int32_t value) {
    return _store.SetInt(PreferenceKeys::CameraJoystickSensitivity, value);
}

platform::Status PlayerPreferences::SetLanguagePreference(std::int32_t value) {
    return _store.SetInt(PreferenceKeys::LanguagePreference, value);
}

platform::Status PlayerPreferences::SetGraphicsSettings(std::int32_t value) {
    return _store.SetInt(PreferenceKeys::GraphicsQuality, value);
}

platform::Status PlayerPreferences::ApplyFirstRun() {
    platform::Status status;
    if (GetInt(PreferenceKeys::FirstTime) == 0) {
        status = SetLanguagePreference(kFirstRunLanguagePreference);
        if (status) status = SetInt(PreferenceKeys::FirstTime, 1);
    }
    for (std::string_view key :
         {PreferenceKeys::MasterVolume, PreferenceKeys::MusicVolume, PreferenceKeys::EffectsVolume})
        if (status && !HasKey(key)) status = SetInt(key, kFirstRunVolume);
    return status;
}

}  // namespace VYR
