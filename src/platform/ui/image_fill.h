// The visible part of a Filled image (see Image): convex pieces of its rectangle, and the clip
// that cuts a sprite's shape down to them.
#pragma once

#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/sprite_shape.h"

namespace platform::ui {

/// The part of `rect` that `amount` (0..1) shows, as convex pieces (counter-clockwise, y up)
/// appended to `out`: one rectangle for Horizontal and Vertical fills; for Radial360 up to eight
/// triangles around the centre, sweeping from the origin edge's middle (0 bottom, 1 right,
/// 2 top, 3 left) clockwise or not. Nothing for amount 0, the whole rectangle for 1.
void ImageFillPieces(const Rect& rect, FillMethod method, int origin, bool clockwise, float amount,
                     std::vector<ConvexPolygon>& out);

/// `subject` ∩ `clip`, both convex and counter-clockwise (Sutherland-Hodgman). `out` is
/// cleared; it stays empty when they do not overlap.
void ClipConvexPolygon(const ConvexPolygon& subject, const ConvexPolygon& clip, ConvexPolygon& out);

/// Twice the signed area (positive when counter-clockwise).
float SignedArea2(const ConvexPolygon& polygon);

}  // namespace platform::ui
