// Putting a spawned or respawned hero in place and pointing the local player's camera at it.
// Both go through core interfaces (IHeroPlacement, which the hero's navigation controller
// implements, and ILocalPlayerCamera, which the camera rig implements), so spawning names
// neither movement nor the camera.
#pragma once

#include <glm/vec3.hpp>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/types/Enums.h"

namespace VYR::Actor::Hero::Placement {

/// Warps the hero, through its IHeroPlacement (ComponentsMap().HeroNavigationController, else
/// the one on the hero's object), to a world position at once; a hero without one is placed
/// directly.
void TeleportCharacter(VYR_Hero_Actor& hero, const glm::vec3& position);

/// The camera rig's set-up for the local player's hero: the rig of the hero's world (the last
/// one created) focuses the hero's transform, then runs InitializeCamera(team). Without a rig
/// (headless runs) nothing happens.
void InitializeCamera(VYR_Hero_Actor& hero, ::Team team);

}  // namespace VYR::Actor::Hero::Placement
