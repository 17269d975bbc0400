// The front end's scenes, registered with the world's scene manager:
//
//   "Splash"             the title, then "MainMenu" after kSplashSeconds (splash_scene.h)
//   "MainMenu"           the standalone or the mobile menu: play, settings, quit
//   (main_menu_scene.h) "HeroSelection"      portraits, the hero and its abilities, team, allies
//   and lanes, the
//                        countdown and the lock-in (hero_selection_scene.h)
//   "_PlayerScene_New"   the loading canvas and the loader, which streams the two map scenes
//                        below into it and then starts the match (player_scene.h)
//   "MapJungle_Graphics" the data every unit's looks and stats come from
//   "MapJungle_Logic"    the match scene (content/match/match_scene.h)
//
//   RegisterFrontendScenes(world, options);
//   SceneManager::Of(world).Load(Frontend::kSplashScene);
#pragma once

#include <filesystem>

#include "platform/scene/world.h"

namespace VYR::Content {

struct FrontendOptions {
    std::filesystem::path dataRoot;
    /// The mobile main menu whatever the platform (`vyr play --mobile-menu`).
    bool forceMobileMenu = false;
    /// > 0: each match ends that many seconds in with the enemy's nexus falling (scripted
    /// walks to the game-over screen, forced_match_end.h).
    float winAfterSeconds = 0.0f;
};

/// Registers every front-end scene and the two map scenes; needs the world's
/// PlayerPreferences and Localization services for stored settings and texts (without them the
/// defaults and the keys show).
void RegisterFrontendScenes(platform::World& world, const FrontendOptions& options);

/// The input and UI event services a screen needs, added when missing.
void EnsureScreenServices(platform::World& world);

}  // namespace VYR::Content
