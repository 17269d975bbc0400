// Draws an icon as vector art: shapes in the unit square (x right, y up, 0..1) become the
// coloured convex pieces of a platform::ui::VectorSprite, painted in the order drawn, so a later
// shape covers an earlier one (a pupil over an iris, a cut-out in the face's dark colour).
#pragma once

#include <glm/glm.hpp>
#include <initializer_list>

#include "platform/ui/vector_sprite.h"

namespace VYR::Hud::Icons {

class IconPen {
  public:
    /// The colour of the shapes drawn from now on.
    IconPen& Colour(glm::vec4 colour);
    /// A convex polygon, in either winding.
    IconPen& Polygon(std::initializer_list<glm::vec2> points);
    IconPen& Circle(glm::vec2 centre, float radius);
    IconPen& Ellipse(glm::vec2 centre, glm::vec2 radii);
    /// A band `width` wide around the circle of `radius`, from `fromDegrees` to `toDegrees`
    /// counter-clockwise from the right.
    IconPen& Arc(glm::vec2 centre, float radius, float width, float fromDegrees = 0.0f,
                 float toDegrees = 360.0f);
    /// A straight stroke `width` wide.
    IconPen& Line(glm::vec2 from, glm::vec2 to, float width);
    /// A star of `points` tips, the first at `degrees`.
    IconPen& Star(glm::vec2 centre, float outer, float inner, int points, float degrees = 90.0f);
    /// An arrow head pointing from `from` to its tip `to`, `width` across its base.
    IconPen& Head(glm::vec2 from, glm::vec2 to, float width);

    platform::ui::VectorSprite Done() { return std::move(_sprite); }

  private:
    void Add(platform::ui::ConvexPolygon polygon);

    platform::ui::VectorSprite _sprite;
    glm::vec4 _colour{1.0f};
};

}  // namespace VYR::Hud::Icons
