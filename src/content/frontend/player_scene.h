// The player scene ("_PlayerScene_New"): the loading canvas (the scene being loaded, a slider
// with its percentage, a loading tip, the chosen hero's and allies' thumbnails) and the
// LoadingManager, which streams "MapJungle_Graphics" and "MapJungle_Logic" into the scene and
// then starts the match with the choices of the loading data: the player's hero, the allies on
// both teams, the play HUD (content/play/play_scene.h).
#pragma once

#include <filesystem>

#include "platform/scene/world.h"

namespace VYR::Content {

inline constexpr const char* kLoadingCanvas = "LoadingCanvas";

/// `winAfterSeconds` > 0 ends each match that long after it starts (forced_match_end.h).
void BuildPlayerScene(platform::World& world, const std::filesystem::path& dataRoot,
                      float winAfterSeconds = 0.0f);

/// "MapJungle_Graphics": the shared data every unit's looks and stats come from (read once per
/// run), under an object of the scene's name.
void BuildMapGraphicsScene(platform::World& world, const std::filesystem::path& dataRoot);

}  // namespace VYR::Content
