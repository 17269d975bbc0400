// The frame-rate counter: every frame "FPS: " and the whole part of frames since the start
// over seconds since the start, the run's long-run average (not the rate of the moment).
#pragma once

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace VYR::Frontend {

class VYR_FramePerSecond_Counter : public platform::Component {
  public:
    int avgFrameRate = 0;
    platform::Ref<platform::ui::Text> display_Text;

  protected:
    void Update() override;
};

}  // namespace VYR::Frontend
