/*
 * Chooses between a unit's own picture and a tile in its team's colour, depending on whether the
 * sprite library knows the icon.
 */
#include "hud/panels/hero/Portrait.h"

#include "platform/ui/vector_sprite.h"

namespace VYR::Hud {

glm::vec4 TeamColour(::Team team) {
    switch (team) {
        case ::Team::HEAVEN:
            return {0.30f, 0.55f, 0.95f, 1.0f};
        case ::Team::HELL:
            return {0.88f, 0.28f, 0.20f, 1.0f};
        default:
            return {0.55f, 0.55f, 0.55f, 1.0f};
    }
}

void ShowPortrait(platform::World& world, platform::ui::Image& image, platform::ui::Text* initial,
                  const std::string& icon, const std::string& name, ::Team team) {
    const bool drawn = !icon.empty() && platform::ui::SpriteLibraryOf(world).Find(icon);
    image.SetSprite(drawn ? icon : "panel");
    // White leaves the picture's colours as they are. The tile is the team colour at 60 percent,
    // and the added 0.4 brings alpha back to 1: HELL's red 0.88 becomes 0.528.
    image.SetColor(drawn ? glm::vec4(1.0f) : 0.6f * TeamColour(team) + glm::vec4(0, 0, 0, 0.4f));
    if (initial) initial->SetText(drawn || name.empty() ? std::string() : name.substr(0, 1));
}

}  // namespace VYR::Hud
