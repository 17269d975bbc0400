/*
 * Turns stored whole percents into 0..1 volumes, clamping before the division: a stored 150
 * becomes 100 and then 1.0, while -5 becomes 0.0.
 */
#include "platform/audio/audio_preferences.h"

#include <algorithm>

namespace platform {

namespace {

float Percent(const Preferences& p, std::string_view key, int fallback) {
    return static_cast<float>(std::clamp(p.GetInt(key, fallback), 0, 100)) / 100.0f;
}

}  // namespace

AudioVolumes ReadAudioVolumes(const Preferences& p) {
    using namespace audio_keys;
    return {Percent(p, kMasterVolume, kDefaultMaster), Percent(p, kMusicVolume, kDefaultMusic),
            Percent(p, kEffectsVolume, kDefaultEffects)};
}

}  // namespace platform
