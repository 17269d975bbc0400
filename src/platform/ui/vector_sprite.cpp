/*
 * Stores vector sprites by name in a per-world service and computes polygon winding.
 */
#include "platform/ui/vector_sprite.h"

namespace platform::ui {

void SpriteLibrary::Add(std::string name, VectorSprite sprite) {
    // Replacing assigns in place, so a pointer from Find stays valid and sees the new sprite.
    sprites_.insert_or_assign(std::move(name), std::move(sprite));
}

const VectorSprite* SpriteLibrary::Find(std::string_view name) const {
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

float SignedArea(const ConvexPolygon& polygon) {
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // The modulo closes the outline; a counter-clockwise unit square sums to 2, giving area 1.
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5f * area;
}

SpriteLibrary& SpriteLibraryOf(World& world) {
    if (SpriteLibrary* library = world.GetService<SpriteLibrary>()) return *library;
    return world.AddService<SpriteLibrary>();
}

}  // namespace platform::ui
