// The graphics quality buttons' highlights: exactly the outline of the platform's current
// quality level is lit (low: level 0, medium: level 2, high: level 5).
#pragma once

#include <array>

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Frontend {

/// The platform quality levels the three graphics settings use.
inline constexpr int kLowQualityLevel = 0;
inline constexpr int kMediumQualityLevel = 2;
inline constexpr int kHighQualityLevel = 5;

class VYR_View_Settings : public platform::Component {
  public:
    /// Low, medium, high.
    std::array<platform::Ref<platform::GameObject>, 3> qualityLevelButtons;

    void RefreshHighlights();

  protected:
    void Start() override { RefreshHighlights(); }
};

}  // namespace VYR::Frontend
