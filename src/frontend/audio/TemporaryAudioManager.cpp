/*
 * Plays one of two clips at a world point through the world's AudioService, both by way of one
 * shared helper.
 */
#include "frontend/audio/TemporaryAudioManager.h"

#include "platform/audio/audio_service.h"

namespace VYR::Frontend {

namespace {

bool PlayAt(platform::World& world, const platform::AudioClip& clip, glm::vec3 point) {
    platform::AudioService* audio = platform::AudioService::Of(world);
    // The checks run left to right, so a missing service or an unset clip yields false before
    // PlayAt is called.
    return audio && clip && audio->PlayAt(clip.name, point);
}

}  // namespace

bool TemporaryAudioManager::PlayLevelUpSfx(platform::World& world, glm::vec3 point) const {
    return PlayAt(world, levelUpSFX, point);
}

bool TemporaryAudioManager::PlayGoldEarnedSfx(platform::World& world, glm::vec3 point) const {
    return PlayAt(world, goldEarnSFX, point);
}

}  // namespace VYR::Frontend
