// The front end's scenes, by the names the scene manager knows them under.
#pragma once

namespace VYR::Frontend {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kHeroSelectionScene = "HeroSelection";
inline constexpr const char* kPlayerScene = "_PlayerScene_New";
inline constexpr const char* kMapGraphicsScene = "MapJungle_Graphics";
inline constexpr const char* kMapLogicScene = "MapJungle_Logic";

}  // namespace VYR::Frontend
