/*
 * Recomputes the average from the clock's totals each frame, keeping no samples of its own.
 */
#include "frontend/utilities/VYR_FramePerSecond_Counter.h"

#include <string>

#include "platform/scene/world.h"

namespace VYR::Frontend {

void VYR_FramePerSecond_Counter::Update() {
    const platform::Clock& clock = world().Time();
    const double seconds = clock.TimeSinceStart();
    // Avoids dividing by zero before time has passed.
    if (seconds <= 0.0) return;
    // The cast truncates: 599 frames in 10 seconds show 59.
    avgFrameRate = static_cast<int>(static_cast<double>(clock.frameCount) / seconds);
    if (platform::ui::Text* t = display_Text.Get())
        t->SetText("FPS: " + std::to_string(avgFrameRate));
}

}  // namespace VYR::Frontend
