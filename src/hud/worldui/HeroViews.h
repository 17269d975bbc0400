// Adds a hero's own views to its object: the death trigger, the respawn state, the running
// blend, the damage and heal particles and, for the local player's hero, the pointer ring under
// its current target.
//
//   <hero>
//     TargetPointer     (local player) inactive until the hero has a target
//       Ring            SpriteRenderer "ring" flat on the ground, 1 world unit across at scale 1
//                       (ScaledGroundSprite: the target's scale reaches the drawn size)
#pragma once

#include <glm/vec4.hpp>

#include "platform/scene/game_object.h"

namespace VYR::Hud {

/// The running blend's step per physics step: a blend from still to running takes 0.2 s.
inline constexpr float kRunningBlendIncrement = 0.1f;

void AddHeroViews(platform::GameObject& hero, bool localPlayer, glm::vec4 pointerColor);

}  // namespace VYR::Hud
