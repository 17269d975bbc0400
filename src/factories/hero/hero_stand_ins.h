// Calls from hero spawning and respawn into other systems, made under their own names so every
// caller reaches them in one place. TeleportCharacter goes to the hero's navigation controller;
// InitializeCamera to the camera rig, through ILocalPlayerCamera (the camera builds on spawning,
// so spawning does not name the rig).
#pragma once

#include <glm/vec3.hpp>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/types/Enums.h"

namespace VYR::Actor::Hero::StandIns {

/// The hero navigation controller's TeleportCharacter(position): warps the hero's navigation
/// agent, and so the hero, to a world position at once (ComponentsMap().HeroNavigationController,
/// else the controller on the hero's object; a hero without one is placed directly).
void TeleportCharacter(VYR_Hero_Actor& hero, const glm::vec3& position);

/// The camera rig's set-up for the local player's hero: the rig of the hero's world (the last
/// one created) focuses the hero's transform, then runs InitializeCamera(team). Without a rig
/// (headless runs) nothing happens.
void InitializeCamera(VYR_Hero_Actor& hero, ::Team team);

}  // namespace VYR::Actor::Hero::StandIns
