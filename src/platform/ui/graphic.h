// Base of the visible UI elements (images, texts): a colour and whether pointers hit it.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace platform::ui {

class EventSystem;
class RectTransform;

class Graphic : public Component {
  public:
    /// Linear RGBA, each 0..1.
    glm::vec4 Color() const { return color_; }
    void SetColor(const glm::vec4& c) { color_ = c; }
    /// Hit by pointer raycasts (when active and enabled); a transparent colour still is.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;

    /// Whether a point inside the rectangle (local coordinates) hits this graphic.
    virtual bool IsRaycastLocationValid(glm::vec2 local, const EventSystem& events) const;

  private:
    glm::vec4 color_{1.0f};
    bool raycastTarget_ = true;
    mutable Ref<RectTransform> rect_;
};

}  // namespace platform::ui
