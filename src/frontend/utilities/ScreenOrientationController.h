// The screen's orientation: applied before the first frame, switched by Portrait() and
// Landscape() (landscape-left). The device records it; a desktop window has no orientation,
// so there the calls are accepted and change nothing on screen.
#pragma once

#include "platform/device/device.h"
#include "platform/scene/component.h"

namespace VYR::Frontend {

class ScreenOrientationController : public platform::Component {
  public:
    platform::ScreenOrientation screenOrientation = platform::ScreenOrientation::LandscapeLeft;

    void Portrait();
    void Landscape();

  protected:
    void Start() override;
};

}  // namespace VYR::Frontend
