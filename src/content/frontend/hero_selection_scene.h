// Hero selection ("HeroSelection", CharacterManager): the heroes in 3D in the middle (each with
// its preview animations), the portraits on the left with the team choice, the ally picker and
// the AI lanes under them, the hero's ability panel with each ability's description on the
// right, the countdown in the top right and the lock-in at the bottom. A portrait shows its
// hero and chooses it; the lock-in starts the 10 seconds to the match, whose player scene
// loads behind a loading canvas. Without a lock-in the countdown returns to the main menu.
#pragma once

#include <filesystem>

#include "platform/scene/world.h"

namespace VYR::Content {

/// Installs the shared assets from `dataRoot` first (their loading data carries the choices).
void BuildHeroSelectionScene(platform::World& world, const std::filesystem::path& dataRoot);

}  // namespace VYR::Content
