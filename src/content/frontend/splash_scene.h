// The splash: the game's title and a line under it; its "LoadScene" object loads "MainMenu"
// after kSplashSeconds (on a first run it also switches post-processing on). Escape quits.
#pragma once

#include "platform/scene/world.h"

namespace VYR::Content {

inline constexpr float kSplashSeconds = 2.5f;

void BuildSplashScene(platform::World& world);

}  // namespace VYR::Content
