/*
 * Works out where a UI rectangle lies by walking up its parents to the root and composing offsets
 * and scales on the way back down. Nothing from that walk is stored, so a changed anchor, size or
 * scale shows in the next call. Points pass through three spaces: local, root-local, and screen or
 * world; the last step depends on whether the root has an overlay canvas, a world-space canvas or
 * none. Setting a position runs the same layout backwards.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <limits>

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

namespace platform::ui {

namespace {
// A zero scale flattens the element to a line or a point, so no inverse mapping exists.
bool HasZero(glm::vec2 v) {
    return v.x == 0.0f || v.y == 0.0f;
}
}  // namespace

glm::vec2 RectTransform::LocalScale() const {
    return glm::vec2(transform().LocalScale());
}

void RectTransform::SetLocalScale(const glm::vec3& s) {
    transform().SetLocalScale(s);
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

// A disabled or inactive canvas counts as none, so its elements lose their screen position.
Canvas* RectTransform::OwnRootCanvas() const {
    Canvas* c = GetComponent<Canvas>();
    return c && c->IsActiveAndEnabled() ? c : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    const RectTransform* top = this;
    while (RectTransform* p = top->ParentRect()) top = p;
    return top->OwnRootCanvas();
}

RectTransform::Geometry RectTransform::Resolve() const {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        // The root's offset stays 0 and its scale 1: its canvas or Transform applies the placement
        // later, in RootLocalToSpace, and must not be counted twice.
        Geometry g;
        g.root = this;
        const Canvas* canvas = OwnRootCanvas();
        // An overlay 1920 pixels wide at scale factor 2 is 960 units wide, whatever sizeDelta
        // says.
        g.size = canvas && canvas->IsOverlay() ? canvas->ScreenSize() / canvas->ScaleFactor()
                                               : sizeDelta_;
        return g;
    }
    const Geometry pg = parent->Resolve();
    const glm::vec2 parentMin = -parent->pivot_ * pg.size;
    const glm::vec2 aMin = parentMin + anchorMin_ * pg.size;
    const glm::vec2 aMax = parentMin + anchorMax_ * pg.size;
    // For a parent 200 wide with pivot 0.5, anchors 0 and 1 give -100 and 100; a pivot of 0.5 then
    // lands at 0 plus the anchored position.
    const glm::vec2 pivotInParent = aMin + (aMax - aMin) * pivot_ + anchoredPosition_;
    Geometry g;
    g.root = pg.root;
    g.size = (aMax - aMin) + sizeDelta_;
    // Only the scales above move the pivot; the element's own scale acts about the pivot, so it
    // enters just the scale applied to its points and children.
    g.offset = pg.offset + pg.scale * pivotInParent;
    g.scale = pg.scale * LocalScale();
    return g;
}

glm::vec2 RectTransform::Size() const {
    return Resolve().size;
}

Rect RectTransform::LocalRect() const {
    const glm::vec2 size = Size();
    return Rect{-pivot_ * size, size};
}

glm::vec2 RectTransform::LocalToCanvasPoint(glm::vec2 local) const {
    const Geometry g = Resolve();
    return g.offset + g.scale * local;
}

bool RectTransform::CanvasToLocalPoint(glm::vec2 canvasPoint, glm::vec2& local) const {
    const Geometry g = Resolve();
    if (HasZero(g.scale)) return false;
    local = (canvasPoint - g.offset) / g.scale;
    return true;
}

glm::vec3 RectTransform::RootLocalToSpace(const Geometry& g, glm::vec2 rootLocal) const {
    const Canvas* canvas = g.root->OwnRootCanvas();
    if (!canvas) return glm::vec3(rootLocal, 0.0f);
    // The root's local origin is its pivot, so a centred pivot on a 1920 pixel wide screen adds
    // 960.
    if (canvas->IsOverlay())
        return glm::vec3(g.root->pivot_ * canvas->ScreenSize() + canvas->ScaleFactor() * rootLocal,
                         0.0f);
    return g.root->transform().TransformPoint(glm::vec3(rootLocal, 0.0f));
}

bool RectTransform::RootLocalFromScreen(const Geometry& g, glm::vec2 screen, const UiCamera* camera,
                                        glm::vec2& rootLocal) const {
    const Canvas* canvas = g.root->OwnRootCanvas();
    if (!canvas) return false;
    if (canvas->IsOverlay()) {
        rootLocal = (screen - g.root->pivot_ * canvas->ScreenSize()) / canvas->ScaleFactor();
        return true;
    }
    if (!camera) camera = canvas->WorldCamera();
    glm::vec3 origin, direction;
    if (!camera || !camera->ScreenPointToRay(screen, origin, direction)) return false;
    const Transform& plane = g.root->transform();
    const glm::vec3 normal = plane.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // A value near 0 means the ray runs parallel to the canvas, and a negative t below means the
    // plane lies behind the ray's origin; neither counts as a hit.
    const float along = glm::dot(direction, normal);
    if (std::abs(along) < 1e-8f) return false;
    const float t = glm::dot(plane.Position() - origin, normal) / along;
    if (t < 0.0f) return false;
    rootLocal = glm::vec2(plane.InverseTransformPoint(origin + t * direction));
    return true;
}

glm::vec3 RectTransform::Position() const {
    const Geometry g = Resolve();
    return RootLocalToSpace(g, g.offset);
}

void RectTransform::SetPosition(const glm::vec3& position) {
    const RectTransform* parent = ParentRect();
    if (!parent) return;
    const Geometry g = Resolve();
    const Canvas* canvas = g.root->OwnRootCanvas();
    glm::vec2 rootLocal(position);
    if (canvas && canvas->IsOverlay())
        rootLocal =
            (glm::vec2(position) - g.root->pivot_ * canvas->ScreenSize()) / canvas->ScaleFactor();
    else if (canvas)
        rootLocal = glm::vec2(g.root->transform().InverseTransformPoint(position));
    glm::vec2 inParent;
    // The point goes into the parent's space, where anchors are measured; a zero scale on the way
    // leaves the position unchanged.
    if (!parent->CanvasToLocalPoint(rootLocal, inParent)) return;
    const glm::vec2 parentSize = parent->Size();
    const glm::vec2 parentMin = -parent->pivot_ * parentSize;
    const glm::vec2 aMin = parentMin + anchorMin_ * parentSize;
    const glm::vec2 aMax = parentMin + anchorMax_ * parentSize;
    // Inverts the pivotInParent sum of Resolve; the two must stay in step, or reading a position
    // back would give another value.
    anchoredPosition_ = inParent - (aMin + (aMax - aMin) * pivot_);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const Geometry g = Resolve();
    const glm::vec2 lo = -pivot_ * g.size;
    const glm::vec2 hi = lo + g.size;
    auto at = [&](float x, float y) {
        return RootLocalToSpace(g, g.offset + g.scale * glm::vec2(x, y));
    };
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

Rect RectTransform::ScreenRect(const UiCamera* camera) const {
    const Canvas* canvas = RootCanvas();
    if (!canvas) return Rect{};
    if (!canvas->IsOverlay() && !camera) camera = canvas->WorldCamera();
    if (!canvas->IsOverlay() && !camera) return Rect{};
    // Starting from inverted extremes lets the first corner set both; all corners are compared
    // because a negative scale or a turned world canvas may reorder them.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : WorldCorners()) {
        const glm::vec2 p =
            canvas->IsOverlay() ? glm::vec2(corner) : glm::vec2(camera->WorldToScreenPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect{lo, hi - lo};
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen, const UiCamera* camera,
                                            glm::vec2& local) const {
    const Geometry g = Resolve();
    glm::vec2 rootLocal;
    if (!RootLocalFromScreen(g, screen, camera, rootLocal) || HasZero(g.scale)) return false;
    local = (rootLocal - g.offset) / g.scale;
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen, const UiCamera* camera) const {
    glm::vec2 local;
    return ScreenPointToLocalPoint(screen, camera, local) && LocalRect().Contains(local);
}

}  // namespace platform::ui
