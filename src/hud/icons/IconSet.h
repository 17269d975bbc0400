// A set of named vector icons: each name's drawing, the names, and their installation into a
// world's sprite library, where an Image whose sprite is the name draws it. The abilities' icons
// and the units' portraits are two such sets.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "hud/icons/IconPen.h"
#include "platform/scene/world.h"
#include "platform/ui/vector_sprite.h"

namespace VYR::Hud::Icons {

using IconDrawing = std::function<void(IconPen&)>;
using IconDrawings = std::map<std::string, IconDrawing, std::less<>>;

/// Every name of `drawings`, in name order.
std::vector<std::string> IconNames(const IconDrawings& drawings);
/// The drawing of `name` (empty for a name the set does not draw).
platform::ui::VectorSprite IconArt(const IconDrawings& drawings, std::string_view name);
/// Adds every icon the world's sprite library does not hold yet.
void InstallIcons(platform::World& world, const IconDrawings& drawings);

}  // namespace VYR::Hud::Icons
