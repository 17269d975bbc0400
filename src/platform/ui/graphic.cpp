/*
 * Gives graphics a cached rectangle lookup and a default hit test that accepts the whole
 * rectangle, which subclasses may narrow.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/rect_transform.h"

namespace platform::ui {

RectTransform* Graphic::rectTransform() const {
    return CachedRectTransform(*this, rect_);
}

bool Graphic::IsRaycastLocationValid(glm::vec2, const EventSystem&) const {
    return true;
}

}  // namespace platform::ui
