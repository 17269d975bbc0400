// The progression sounds, played once at a world point: a shared data asset naming the two
// clips. Without an AudioService in the world nothing is heard.
#pragma once

#include <glm/glm.hpp>

#include "platform/audio/audio_source.h"
#include "platform/audio/clip_names.h"
#include "platform/scene/world.h"

namespace VYR::Frontend {

class TemporaryAudioManager {
  public:
    platform::AudioClip levelUpSFX = platform::Clip(platform::clips::kLevelUp);
    platform::AudioClip goldEarnSFX = platform::Clip(platform::clips::kGold);

    /// Each returns whether the sound started.
    bool PlayLevelUpSfx(platform::World& world, glm::vec3 point) const;
    bool PlayGoldEarnedSfx(platform::World& world, glm::vec3 point) const;
};

}  // namespace VYR::Frontend
