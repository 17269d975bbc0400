// How projectiles look: a small glowing sphere in the colour of the shooter's team while it
// flies, and a burst of sparks where it hits. Presentation only.
#pragma once

#include <glm/vec4.hpp>

#include "content/projectiles/projectile_data.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"

namespace VYR::Content {

/// Adds the in-flight look to a projectile object: an unlit sphere of the collider's size,
/// tinted by its attacker's team once it has been launched.
void AddProjectilePresentation(platform::GameObject& projectile, const ProjectileSettings& s);

/// The hit effect: a one-shot spark burst that removes its object after its lifetime.
platform::ObjectTemplate ImpactEffectTemplate(const std::string& projectileName,
                                              const ImpactSettings& impact);

}  // namespace VYR::Content
