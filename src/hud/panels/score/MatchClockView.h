// The match clock ("m:ss", from the world's time, when the match started): its Text is written
// only when the whole second changes. Stop freezes it at the match's end time.
#pragma once

#include <cstdint>
#include <string>

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

class MatchClockView final : public platform::Component {
  public:
    platform::Ref<platform::ui::Text> text;

    /// Shows `seconds` from now on.
    void Stop(double seconds);

    /// "m:ss" of whole seconds: 0 -> "0:00", 754 -> "12:34".
    static std::string ClockText(std::int64_t seconds);

  protected:
    void Update() override;

  private:
    void Show(double seconds);

    std::int64_t _shown = -1;
    bool _stopped = false;
};

}  // namespace VYR::Hud
