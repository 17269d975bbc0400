// The local hero's progression heard: a level gained plays the level-up sound and gold earned
// (the hero's gold going up; spending is silent) the gold sound, both at the hero's position,
// through the TemporaryAudioManager asset. On the local hero's object, beside its model.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/audio/TemporaryAudioManager.h"
#include "platform/scene/component.h"

namespace VYR::Frontend {

class HeroProgressAudio : public platform::Component {
  public:
    std::shared_ptr<const TemporaryAudioManager> sounds;

  protected:
    void OnEnable() override;

  private:
    std::int32_t _level = 0;
    std::int32_t _gold = 0;
};

}  // namespace VYR::Frontend
