// Keeps the list of raw touches and their per-frame phases from pointer injections.
//
// A frame is the span between two EndFrame calls (the EventSystem calls it at the end of every
// world frame). A touch that begins and ends within one frame is still seen as Began in that
// frame and as Ended in the next. Tap counts: a touch that begins within `multiTapSeconds` of
// the end of the previous touch and within `multiTapRadius` pixels of where it ended continues
// its tap count, if that previous touch was a tap (it ended within the radius of where it
// began); otherwise the count restarts at 1.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/ui/touch.h"

namespace platform::ui {

class TouchTracker {
  public:
    float multiTapSeconds = 0.3f;
    float multiTapRadius = 40.0f;

    /// `now`: seconds of simulated time.
    void Begin(int fingerId, glm::vec2 position, double now);
    void Move(int fingerId, glm::vec2 position);
    void End(int fingerId, glm::vec2 position, bool canceled, double now);
    /// Ages phases: Ended / Canceled touches go, Began / Moved become Stationary.
    void EndFrame();

    /// In the order the fingers landed.
    const std::vector<Touch>& Touches() const { return touches_; }
    int Count() const { return static_cast<int>(touches_.size()); }

  private:
    struct Extra {
        glm::vec2 beganAt{0.0f};
        bool endPending = false;
        bool canceled = false;
    };
    int Index(int fingerId) const;

    std::vector<Touch> touches_;
    std::vector<Extra> extra_;  // parallel to touches_
    struct {
        bool valid = false;
        glm::vec2 position{0.0f};
        double time = 0.0;
        int tapCount = 0;
    } lastTap_;
};

}  // namespace platform::ui
