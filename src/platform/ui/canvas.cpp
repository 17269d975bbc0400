/*
 * Works out a canvas's scale from the screen size, gathers its graphics in draw order, and keeps
 * it listed with the world's EventSystem while enabled. The scale and match setters keep the old
 * value when given a non-finite number. The scale is computed on each call, so it follows the
 * screen size without a refresh.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

namespace {
void CollectFrom(const GameObject& object, std::vector<Graphic*>& out) {
    // An inactive object, or one without a RectTransform, cuts off its whole subtree, even if
    // deeper objects qualify.
    if (!object.ActiveInHierarchy() || !object.GetComponent<RectTransform>()) return;
    for (const auto& c : object.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled())
            out.push_back(g);
    for (const Transform* child : object.transform().Children())
        CollectFrom(child->gameObject(), out);
}
}  // namespace

void Canvas::SetConstantScaleFactor(float f) {
    if (f > 0.0f && std::isfinite(f)) constantScaleFactor_ = f;
}

void Canvas::SetMatchWidthOrHeight(float m) {
    if (std::isfinite(m)) match_ = std::clamp(m, 0.0f, 1.0f);
}

float Canvas::ScaleFactor() const {
    if (!IsOverlay()) return 1.0f;
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScaleFactor_;
    const glm::vec2 screen = ScreenSize();
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f)
        return 1.0f;
    // Averaging logarithms lets opposite changes cancel: at 2560x360 against 1280x720 the logs are
    // 1 and -1, so a match of 0.5 gives 2^0 = 1, where averaging the ratios 2 and 0.5 would give
    // 1.25.
    const float logW = std::log2(screen.x / referenceResolution_.x);
    const float logH = std::log2(screen.y / referenceResolution_.y);
    return std::exp2(logW + (logH - logW) * match_);
}

glm::vec2 Canvas::ScreenSize() const {
    return glm::vec2(ScreenSizeOf(world()));
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = transform().Parent();
    return !parent || !parent->gameObject().GetComponent<RectTransform>();
}

RectTransform* Canvas::rectTransform() const {
    return CachedRectTransform(*this, rect_);
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    CollectFrom(gameObject(), out);
}

// Without an EventSystem nothing is registered here; its constructor picks up canvases that
// already exist.
void Canvas::OnEnable() {
    if (EventSystem* events = world().GetService<EventSystem>()) events->RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    if (EventSystem* events = world().GetService<EventSystem>()) events->UnregisterCanvas(*this);
}

}  // namespace platform::ui
