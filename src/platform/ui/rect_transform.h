// The rectangle of a UI element, placed relative to the rectangle of its parent object.
//
// Units: canvas units. A screen-overlay canvas maps one canvas unit to ScaleFactor() screen
// pixels; screen pixels have their origin at the lower-left corner of the screen, y up.
// Layout, as in common retained UIs: the anchors (0..1 fractions of the parent rectangle)
// give an anchor box in the parent; the size is the anchor box's size plus `sizeDelta`; the
// pivot (0..1 fraction of this rectangle) sits at the anchor reference point (the anchor box
// lerped by the pivot) plus `anchoredPosition`. Local coordinates have the pivot at (0, 0);
// the local scale (the object's Transform scale, x and y) scales about the pivot. Rotation is
// not supported.
//
// The parent rectangle is the RectTransform of the parent object. The top of a chain (its
// parent object has no RectTransform) is the root: with a Canvas it is that canvas's rectangle
// (screen overlay: the whole screen, driven; world space: sizeDelta, placed by its Transform);
// without one, the element is on no canvas and has no screen position.
//
// A UI object's Transform carries its hierarchy, active state and scale; its position on
// screen is this component's, not Transform::Position().
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace platform::ui {

class Canvas;
class UiCamera;

class RectTransform : public Component {
  public:
    glm::vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 v) { anchorMin_ = v; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 v) { anchorMax_ = v; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) { anchorMin_ = min, anchorMax_ = max; }
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 v) { pivot_ = v; }
    /// Position of the pivot relative to the anchor reference point, parent canvas units.
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 v) { anchoredPosition_ = v; }
    /// Size minus the anchor box's size, canvas units.
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 v) { sizeDelta_ = v; }
    /// The object's Transform scale, x and y.
    glm::vec2 LocalScale() const;
    void SetLocalScale(const glm::vec3& s);

    /// Size in own canvas units (before the scales of this element and its parents).
    glm::vec2 Size() const;
    /// The rectangle in local coordinates (pivot at the origin).
    Rect LocalRect() const;

    RectTransform* ParentRect() const;
    /// The canvas at the root of this element's chain, or null if it is on no canvas.
    Canvas* RootCanvas() const;

    /// Local point to the root canvas rectangle's local coordinates, and back (false when a
    /// scale on the way is zero).
    glm::vec2 LocalToCanvasPoint(glm::vec2 local) const;
    bool CanvasToLocalPoint(glm::vec2 canvasPoint, glm::vec2& local) const;

    /// The pivot's position: screen pixels (z = 0) on an overlay canvas, world units on a
    /// world-space canvas. Setting it moves the anchored position (ignored for a root).
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    /// Corners, lower-left, upper-left, upper-right, lower-right, in the space of Position().
    std::array<glm::vec3, 4> WorldCorners() const;
    /// The rectangle in screen pixels. Overlay canvases ignore `camera`; world-space canvases
    /// project their corners through `camera` (or the canvas's camera), else it is empty.
    Rect ScreenRect(const UiCamera* camera = nullptr) const;

    /// Screen pixel point to local coordinates. Overlay canvases ignore `camera`; world-space
    /// canvases cast the point through `camera` (null: the canvas's camera) onto the canvas
    /// plane. False if the element is on no canvas, or the point does not reach the plane.
    bool ScreenPointToLocalPoint(glm::vec2 screen, const UiCamera* camera, glm::vec2& local) const;
    bool ContainsScreenPoint(glm::vec2 screen, const UiCamera* camera = nullptr) const;

  private:
    // Local coordinates map to the root's as offset + scale * p.
    struct Geometry {
        glm::vec2 size{0.0f};
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
        const RectTransform* root = nullptr;
    };
    Geometry Resolve() const;
    Canvas* OwnRootCanvas() const;
    bool RootLocalFromScreen(const Geometry& g, glm::vec2 screen, const UiCamera* camera,
                             glm::vec2& rootLocal) const;
    glm::vec3 RootLocalToSpace(const Geometry& g, glm::vec2 rootLocal) const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
};

/// The RectTransform on `element`'s object, looked up once and kept in `cache` (elements ask for
/// it every frame they are drawn or hit).
inline RectTransform* CachedRectTransform(const Component& element, Ref<RectTransform>& cache) {
    if (RectTransform* rect = cache.Get()) return rect;
    RectTransform* rect = element.GetComponent<RectTransform>();
    cache = Ref<RectTransform>(rect);
    return rect;
}

}  // namespace platform::ui
