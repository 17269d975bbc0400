// Lets touches pass through the transparent corners of a round button: sets the alpha hit-test
// threshold of the image on its object, before the first frame, so pixels with alpha below 0.1
// reach the element underneath.
#pragma once

#include "platform/scene/component.h"

namespace VYR::Input {

class ButtonOverlappHandler : public platform::Component {
  public:
    static constexpr float kAlphaHitTestThreshold = 0.1f;

  protected:
    void Start() override;
};

}  // namespace VYR::Input
