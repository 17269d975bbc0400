// Raw touches, for code that reads fingers directly (pinch zoom, double taps on the map).
#pragma once

#include <glm/glm.hpp>

namespace platform::ui {

/// Began: the frame the finger landed. Moved / Stationary: later frames, with or without
/// movement. Ended / Canceled: the frame it was lifted (or lost); gone the frame after.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    /// Screen pixels, origin lower-left, y up.
    glm::vec2 position{0.0f};
    /// Movement since the previous frame, pixels.
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    /// 1 for a single tap, 2 for the second tap of a double tap, and so on.
    int tapCount = 1;
};

}  // namespace platform::ui
