/*
 * Begin, Move and End update the touches during a frame, and EndFrame then ages or drops them. The
 * touches and their private extras share indices, so each insertion, removal and compaction must
 * be done on both vectors. The last ended touch is remembered to decide the next tap count.
 */
#include "platform/ui/touch_tracker.h"

namespace platform::ui {

int TouchTracker::Index(int fingerId) const {
    for (std::size_t i = 0; i < touches_.size(); ++i)
        if (touches_[i].fingerId == fingerId) return static_cast<int>(i);
    return -1;
}

void TouchTracker::Begin(int fingerId, glm::vec2 position, double now) {
    if (const int i = Index(fingerId); i >= 0) {  // a finger id reused before its end was seen
        touches_.erase(touches_.begin() + i);
        extra_.erase(extra_.begin() + i);
    }
    Touch t;
    t.fingerId = fingerId;
    t.position = position;
    t.phase = TouchPhase::Began;
    // After a single tap that ended at 1.0 s, a touch beginning nearby at 1.2 s is within 0.3 s
    // and gets count 2.
    const bool continues = lastTap_.valid && now - lastTap_.time <= multiTapSeconds &&
                           glm::distance(position, lastTap_.position) <= multiTapRadius;
    t.tapCount = continues ? lastTap_.tapCount + 1 : 1;
    touches_.push_back(t);
    extra_.push_back(Extra{position});
}

void TouchTracker::Move(int fingerId, glm::vec2 position) {
    const int i = Index(fingerId);
    if (i < 0) return;
    Touch& t = touches_[i];
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled || extra_[i].endPending)
        return;
    // Several moves in one frame add up: 3 pixels and then 4 give 7.
    t.deltaPosition += position - t.position;
    t.position = position;
    // Began must survive movement, or readers would miss the landing.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

void TouchTracker::End(int fingerId, glm::vec2 position, bool canceled, double now) {
    const int i = Index(fingerId);
    if (i < 0) return;
    // Has to come before the phase changes, since Move ignores touches that have ended.
    Move(fingerId, position);
    Touch& t = touches_[i];
    Extra& e = extra_[i];
    if (t.phase == TouchPhase::Began) {
        e.endPending = true;  // let this frame still see it begin
        e.canceled = canceled;
    } else {
        t.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
    // Only the distance from start to end counts, not the path or how long the finger stayed down.
    const bool wasTap = !canceled && glm::distance(position, e.beganAt) <= multiTapRadius;
    lastTap_.valid = wasTap;
    lastTap_.position = position;
    lastTap_.time = now;
    lastTap_.tapCount = t.tapCount;
}

void TouchTracker::EndFrame() {
    std::size_t keep = 0;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        Extra& e = extra_[i];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        // A pending end becomes visible here and survives this call; the next EndFrame drops it.
        if (e.endPending) {
            t.phase = e.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            e.endPending = false;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        t.deltaPosition = glm::vec2(0.0f);
        // Survivors slide down over dropped entries, which keeps the landing order.
        touches_[keep] = t;
        extra_[keep] = e;
        ++keep;
    }
    touches_.resize(keep);
    extra_.resize(keep);
}

}  // namespace platform::ui
