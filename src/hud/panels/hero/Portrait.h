// A unit's portrait in the HUD (own hero panel, ally thumbnails, scoreboard, death recap): the
// image whose sprite is the unit's Icon name. Until that picture is in the world's sprite
// library the image is a plain tile in the unit's team colour with the name's first letter on
// it, so a portrait is never blank.
#pragma once

#include <string>

#include "core/types/Enums.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

/// Paints `image` (and `initial`, the letter over it) for a unit named `name` of `team`.
void ShowPortrait(platform::World& world, platform::ui::Image& image, platform::ui::Text* initial,
                  const std::string& icon, const std::string& name, ::Team team);

/// The side's colour in the HUD: blue for HEAVEN, red for HELL, grey for neutral units.
glm::vec4 TeamColour(::Team team);

}  // namespace VYR::Hud
