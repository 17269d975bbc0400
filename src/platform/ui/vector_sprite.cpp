#include "platform/ui/vector_sprite.h"

namespace platform::ui {

void SpriteLibrary::Add(std::string name, VectorSprite sprite) {
    sprites_.insert_or_assign(std::move(name), std::move(sprite));
}

const VectorSprite* SpriteLibrary::Find(std::string_view name) const {
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

SpriteLibrary& SpriteLibraryOf(World& world) {
    if (SpriteLibrary* library = world.GetService<SpriteLibrary>()) return *library;
    return world.AddService<SpriteLibrary>();
}

}  // namespace platform::ui
