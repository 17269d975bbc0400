// The three volumes in the stored preferences: whole percent, 0..100, under fixed keys; a key
// never stored reads as its default (master 80, music 60, effects 80), a value out of range is
// clamped into it.
#pragma once

#include <string_view>

#include "platform/audio/mixer.h"
#include "platform/prefs/preferences.h"

namespace platform::audio_keys {
inline constexpr std::string_view kMasterVolume = "MasterVolume";
inline constexpr std::string_view kMusicVolume = "MusicVolume";
inline constexpr std::string_view kEffectsVolume = "EffectsVolume";
inline constexpr int kDefaultMaster = 80;
inline constexpr int kDefaultMusic = 60;
inline constexpr int kDefaultEffects = 80;
}  // namespace platform::audio_keys

namespace platform {

AudioVolumes ReadAudioVolumes(const Preferences& preferences);

}  // namespace platform
