// For scripted walks through the game (`vyr play --win-after SECONDS`): the enemy's nexus falls
// that many seconds into the match, so a walk reaches the game-over screen without playing a
// whole match. Nothing else uses it.
#pragma once

#include "core/types/Enums.h"
#include "platform/scene/world.h"

namespace VYR::Content {

/// From now, after `seconds`, the nexus of the side opposing `localTeam` falls.
void FellEnemyNexusAfter(platform::World& world, ::Team localTeam, float seconds);

}  // namespace VYR::Content
