// A play scene dressed for the window, built headless: the presentation tests' match.
#pragma once

#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/play/play_scene.h"

namespace vyr_test {

inline constexpr float kFrame = 1.0f / 60.0f;

/// The local player's `hero` on `team`'s side, with the AI `allies` (one of each on both sides).
inline VYR::Content::PlaySceneOptions PresentedMatch(::Team team, ::Heroes hero,
                                                     std::vector<std::string> allies = {}) {
    VYR::Content::PlaySceneOptions o;
    o.match.dataRoot = VYR_DATA_DIR;
    o.match.hero = hero;
    o.match.team = team;
    o.match.allies = std::move(allies);
    return o;
}

}  // namespace vyr_test
