// The abilities' icons, our own vector art keyed by the ability model's Icon (and
// OverlayAbilityIcon) names, so the ability bar, the description card and any later HUD (the
// death recap) draw the same picture through an Image whose sprite is that name:
//
//   InstallAbilityIcons(world)   puts every icon into the world's sprite library (once is
//                                enough; again changes nothing)
//   AbilityIconArt(key)          the drawing of one key (empty for an unknown key)
//   AbilityIconKeys()            every key drawn
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/world.h"
#include "platform/ui/vector_sprite.h"

namespace VYR::Hud::Icons {

const std::vector<std::string>& AbilityIconKeys();
platform::ui::VectorSprite AbilityIconArt(std::string_view key);
void InstallAbilityIcons(platform::World& world);

}  // namespace VYR::Hud::Icons
