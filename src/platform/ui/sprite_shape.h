// Placeholder looks of UI sprites. No image files exist yet, so a sprite name that the world's
// SpriteLibrary does not draw as vector art (vector_sprite.h) picks a flat shape
// that fills the image's rectangle; the same shapes answer alpha hit tests, so a round button is
// hit only inside its circle.
//
//   "" or "square"       the whole rectangle
//   "circle", "knob"     an ellipse touching the rectangle's edges
//   "ring"               an elliptic ring; the hole is 70 % of the outer size
//   "joystick"           a thin ring (hole 86 %) with a knob (45 %) in the middle
//   "diamond"            corners at the middles of the edges
//   "triangle"           pointing up, the base along the bottom edge
//   any other name       a panel: a rectangle with rounded corners
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/rect.h"

namespace platform::ui {

enum class SpriteShape { Rectangle, Panel, Ellipse, Ring, Joystick, Diamond, Triangle };

/// A convex polygon, counter-clockwise with y up.
using ConvexPolygon = std::vector<glm::vec2>;

SpriteShape SpriteShapeFor(std::string_view sprite);

/// 1 inside the shape, 0 outside; `uv` runs 0..1 across the rectangle (u right, v up). A panel
/// counts as its whole rectangle (its corners are too small to matter for a finger).
float SpriteShapeAlpha(SpriteShape shape, glm::vec2 uv);

/// The EventSystem's sprite-alpha lookup for the placeholder shapes (never nullopt).
std::optional<float> PlaceholderSpriteAlpha(std::string_view sprite, glm::vec2 uv);

/// Rounding radius of a panel in `rect`: 20 % of the smaller side, at most 12 units.
float PanelCornerRadius(const Rect& rect);

/// Convex pieces whose union is the shape in `rect` (curves as `segments`-sided polygons,
/// at least 8). Appends to `out`.
void SpriteShapePieces(SpriteShape shape, const Rect& rect, int segments,
                       std::vector<ConvexPolygon>& out);

}  // namespace platform::ui
