/*
 * Builds the recurring icon shapes from pen strokes, circles and convex polygons, with offsets
 * multiplied by a size or width so that they scale. Spear, Shield, Figure, Flame and Eye set their
 * own colours and leave the last one on the pen; Chevrons and Arrow draw in the colour they find.
 */
#include "hud/icons/IconShapes.h"

namespace VYR::Hud::Icons {

namespace {
using V = glm::vec2;
}  // namespace

void Spear(IconPen& pen, V butt, V tip, float width) {
    // The two ends must differ, since a zero vector cannot be normalised. The head is 0.2 long
    // whatever the width, so a spear has to be longer than that.
    const V along = glm::normalize(tip - butt);
    const V neck = tip - along * 0.2f;
    pen.Colour(kShaft).Line(butt, neck, width);
    pen.Colour(kSteel).Head(neck, tip, width * 2.6f);
}

void Shield(IconPen& pen, V centre, float size, glm::vec4 colour) {
    // The shield is `size` wide and high, but reaches 0.45 above the centre and 0.55 below it.
    pen.Colour(colour).Polygon({centre + V(-0.5f, 0.45f) * size, centre + V(0.5f, 0.45f) * size,
                                centre + V(0.45f, -0.1f) * size, centre + V(0.0f, -0.55f) * size,
                                centre + V(-0.45f, -0.1f) * size});
}

void Figure(IconPen& pen, V feet, float size, glm::vec4 colour) {
    pen.Colour(colour)
        .Circle(feet + V(0.0f, 0.78f) * size, 0.16f * size)
        .Polygon({feet + V(-0.28f, 0.0f) * size, feet + V(0.28f, 0.0f) * size,
                  feet + V(0.18f, 0.58f) * size, feet + V(-0.18f, 0.58f) * size});
}

void Flame(IconPen& pen, V foot, float size, glm::vec4 outer, glm::vec4 inner) {
    // Circle and triangle overlap between 0.38 and 0.6 of the size, so they read as one teardrop.
    pen.Colour(outer)
        .Circle(foot + V(0.0f, 0.3f) * size, 0.3f * size)
        .Polygon({foot + V(-0.29f, 0.38f) * size, foot + V(0.29f, 0.38f) * size,
                  foot + V(0.05f, 1.0f) * size});
    pen.Colour(inner)
        .Circle(foot + V(0.0f, 0.24f) * size, 0.15f * size)
        .Polygon({foot + V(-0.14f, 0.28f) * size, foot + V(0.14f, 0.28f) * size,
                  foot + V(0.02f, 0.62f) * size});
}

void Eye(IconPen& pen, V centre, float size) {
    pen.Colour(kWhite).Polygon({centre + V(-0.5f, 0.0f) * size, centre + V(-0.3f, -0.2f) * size,
                                centre + V(0.0f, -0.28f) * size, centre + V(0.3f, -0.2f) * size,
                                centre + V(0.5f, 0.0f) * size, centre + V(0.3f, 0.2f) * size,
                                centre + V(0.0f, 0.28f) * size, centre + V(-0.3f, 0.2f) * size});
    pen.Colour(kTeal).Circle(centre, 0.2f * size);
    pen.Colour(kDark).Circle(centre, 0.09f * size);
}

void Chevrons(IconPen& pen, V at, float size) {
    // At size 1 the chevrons span x -0.35 to -0.05 and 0.05 to 0.35 around `at`.
    for (float dx : {-0.2f, 0.2f}) {
        const V c = at + V(dx, 0.0f) * size;
        pen.Line(c + V(-0.15f, 0.3f) * size, c + V(0.15f, 0.0f) * size, 0.12f * size);
        pen.Line(c + V(0.15f, 0.0f) * size, c + V(-0.15f, -0.3f) * size, 0.12f * size);
    }
}

void Arrow(IconPen& pen, V from, V to, float width) {
    const V along = glm::normalize(to - from);
    // The shaft stops at the head's base so its blunt end cannot show beside the tip: width 0.1
    // gives a head 0.22 long and 0.3 across. The ends must differ.
    const V neck = to - along * (width * 2.2f);
    pen.Line(from, neck, width).Head(neck, to, width * 3.0f);
}

}  // namespace VYR::Hud::Icons
