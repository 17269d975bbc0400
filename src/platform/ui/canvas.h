// A canvas: the root of a tree of UI elements, drawn and hit-tested as one layer.
//
// Screen overlay: covers the screen, above every world-space canvas; canvases draw in
// ascending sorting order (ties: the earlier created below), so the highest order is on top.
// Its rectangle is the screen divided by the scale factor. World space: a rectangle of
// sizeDelta canvas units in the plane of its Transform (local x right, y up), hit through its
// camera.
//
// Scale factor: ConstantPixelSize uses ConstantScaleFactor(); ScaleWithScreenSize blends
// between width and height ratios of the screen to the reference resolution, geometrically:
// 2^lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight).
//
// A canvas under another element (its parent object has a RectTransform) is an ordinary part
// of its parent's tree: its own settings are not used.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_camera.h"

namespace platform::ui {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
  public:
    /// Screen used by canvases of a world without an EventSystem, pixels.

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) { renderMode_ = m; }
    bool IsOverlay() const { return renderMode_ == RenderMode::ScreenSpaceOverlay; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    ScaleMode GetScaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode m) { scaleMode_ = m; }
    float ConstantScaleFactor() const { return constantScaleFactor_; }
    /// Ignored unless > 0.
    void SetConstantScaleFactor(float f);
    glm::vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 r) { referenceResolution_ = r; }
    float MatchWidthOrHeight() const { return match_; }
    /// 0 matches the width, 1 the height; clamped to 0..1.
    void SetMatchWidthOrHeight(float m);

    /// Screen pixels per canvas unit (1 for world-space canvases).
    float ScaleFactor() const;
    /// The screen this canvas covers, pixels.
    glm::vec2 ScreenSize() const;

    /// The camera through which a world-space canvas is hit (an overlay canvas has none).
    UiCamera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(UiCamera* camera) { worldCamera_ = Ref<UiCamera>(camera); }

    /// Not part of another element's tree (see the header comment).
    bool IsRootCanvas() const;
    RectTransform* rectTransform() const;

    /// The active, enabled graphics of this canvas in draw order: depth first, a parent before
    /// its children, earlier siblings before later ones (later ones are drawn on top).
    void CollectGraphics(std::vector<Graphic*>& out) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    int sortingOrder_ = 0;
    float constantScaleFactor_ = 1.0f;
    glm::vec2 referenceResolution_{1280.0f, 720.0f};
    float match_ = 0.5f;
    Ref<UiCamera> worldCamera_;
    mutable Ref<RectTransform> rect_;
};

}  // namespace platform::ui
