/*
 * Looks up integer settings through a world's holder, and passes each setter's value to the store
 * under that setting's own key, returning the store's status unchanged.
 */
#include "core/settings/PlayerPreferences.h"

namespace VYR {

std::int32_t PlayerPreferences::Read(const platform::World& world, std::string_view key) {
    const PlayerPreferences* p = Of(world);
    // A stored 0 and a missing holder look the same to the caller.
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

}  // namespace VYR
