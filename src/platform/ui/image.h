// An image: a sprite (by name) tinted by a colour, optionally filled only in part.
//
// Hit testing: with an alpha hit-test threshold above 0, a point hits only where the sprite's
// alpha there is at least the threshold (looked up through the EventSystem's sprite-alpha
// lookup, by the point's 0..1 position in the rectangle). Without a sprite, a lookup, or an
// answer from it, the image counts as opaque. The colour's alpha and the fill are not part of
// the test.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace platform::ui {

enum class ImageType { Simple, Filled };
/// How a Filled image shows FillAmount: a bar along x or y, or a sweep around the centre.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    /// Sprite name ("" draws a plain rectangle of the colour).
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }

    ImageType Type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    /// 2 top, 3 left.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw) { fillClockwise_ = cw; }
    /// Shown part of a Filled image, 0..1 (clamped; non-finite reads as 0).
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    /// 0..1 (clamped); 0 hits the whole rectangle.
    float AlphaHitTestMinimumThreshold() const { return alphaThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float threshold);

    bool IsRaycastLocationValid(glm::vec2 local, const EventSystem& events) const override;

  private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 2;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    float alphaThreshold_ = 0.0f;
};

}  // namespace platform::ui
