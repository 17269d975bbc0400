// The ping markers, one object template per kind, in the ping menu's order (OnMyWay, Danger,
// AssistMe, EnemyMissing; the first is the kind a first ping takes):
//
//   "Ping_<kind>"   VYR_MobaPing (its sound, below; 4 seconds), AudioSource
//     Ring          a flat ring on the ground in the kind's colour, and
//     Beacon        a billboard shape above it: both readable from the match camera
//     MinimapPing   on kMinimapLayer: a large ring in the kind's colour on the minimap
//
// Sounds, by the audio's clip names: OnMyWay "ping_onmyway", Danger "ping_danger", AssistMe
// "ping_defend" (come and hold this place with me), EnemyMissing "ping_attack" (the alert).
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "minimap/VYR_Minimap_Actor.h"

namespace VYR::Content {

inline constexpr float kPingSeconds = 4.0f;

struct PingLook {
    MOBAGame::Minimap::EMobaPing ping;
    const char* clip;
    const char* beacon;  ///< sprite shape
    glm::vec4 colour;
};

/// The four kinds' looks, in the menu's order.
const std::vector<PingLook>& PingLooks();

std::vector<MOBAGame::Minimap::PingTemplate> BuildPingTemplates();

}  // namespace VYR::Content
