/*
 * Clamps an image's settings as they are stored and narrows its hit test to the parts of the
 * sprite that are opaque enough.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

namespace {
float Clamp01(float v) {
    // std::clamp would pass NaN through, so non-finite values, infinity included, become 0.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = Clamp01(amount);
}

void Image::SetAlphaHitTestMinimumThreshold(float threshold) {
    alphaThreshold_ = Clamp01(threshold);
}

bool Image::IsRaycastLocationValid(glm::vec2 local, const EventSystem& events) const {
    if (alphaThreshold_ <= 0.0f || sprite_.empty()) return true;
    const SpriteAlphaLookup& lookup = events.SpriteAlpha();
    const RectTransform* rect = rectTransform();
    if (!lookup || !rect) return true;
    const Rect r = rect->LocalRect();
    if (r.size.x <= 0.0f || r.size.y <= 0.0f) return true;
    // Subtracting the corner removes the pivot's influence: a 100 by 50 rectangle starting at
    // (-50, -25) turns (0, 0) into (0.5, 0.5).
    const std::optional<float> alpha = lookup(sprite_, (local - r.min) / r.size);
    return !alpha || *alpha >= alphaThreshold_;
}

}  // namespace platform::ui
