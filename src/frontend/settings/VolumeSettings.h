// The settings panel's sound part: master, music and effects volume sliders, 0..100, stored at
// once under "MasterVolume", "MusicVolume" and "EffectsVolume" (the audio device reads them).
#pragma once

#include <array>
#include <string_view>

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/slider.h"

namespace VYR::Frontend {

class VolumeSettings : public platform::Component {
  public:
    static constexpr int kMaxVolume = 100;
    /// Master, music, effects.
    std::array<platform::Ref<platform::ui::Slider>, 3> sliders;

    static std::string_view KeyOf(std::size_t slider);

  protected:
    void OnEnable() override;
};

}  // namespace VYR::Frontend
