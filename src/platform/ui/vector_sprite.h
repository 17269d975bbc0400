// Sprites drawn as vector art instead of a placeholder shape: coloured convex pieces in the
// unit square of the image (u right, v up, 0..1), painted in order (a later piece covers an
// earlier one) and tinted by the image's colour. A world's SpriteLibrary holds them by sprite
// name; an Image whose sprite names one is drawn with it, wherever it sits (a button, a panel).
// Hit tests do not look at the art: an image keeps the alpha of its placeholder shape.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/world.h"
#include "platform/ui/sprite_shape.h"

namespace platform::ui {

struct VectorPiece {
    ConvexPolygon polygon;  ///< counter-clockwise, in the unit square
    glm::vec4 colour{1.0f};
};

struct VectorSprite {
    std::vector<VectorPiece> pieces;
};

class SpriteLibrary : public WorldService {
  public:
    /// Adds or replaces the sprite called `name`.
    void Add(std::string name, VectorSprite sprite);
    /// The sprite called `name`, or null.
    const VectorSprite* Find(std::string_view name) const;
    std::size_t Size() const { return sprites_.size(); }

  private:
    std::map<std::string, VectorSprite, std::less<>> sprites_;
};

/// The signed area of `polygon`, positive when it runs counter-clockwise.
float SignedArea(const ConvexPolygon& polygon);

/// The world's SpriteLibrary, added on first use.
SpriteLibrary& SpriteLibraryOf(World& world);

}  // namespace platform::ui
