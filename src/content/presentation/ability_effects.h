// The particle effects of the ability views: each a small emitter (some with children played
// with it) made on its own object, in the colours of the hero's kit. Content: the views name
// only their indices.
#pragma once

#include <glm/glm.hpp>

#include "platform/render/particle_emitter.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

enum class AbilityEffect {
    DashDust,      // Adae's dash: dust kicked up at the start
    DashArrival,   // and the burst where she strikes
    StanceShield,  // the bronze disc on her shield arm
    StanceThrust,  // the stance attack's spark spray ahead
    StanceGuard,   // the stance defence's glow
    WarpAura,      // the warp stance's blue aura
    WarpFlash,     // a warp's flash, arriving and leaving
    Recall,        // the recall's rising light
    WindGust,      // Jelina's push: a pale gust forward
    Burn,          // Wind of Fire's burn on a target
};

/// A new child of `parent` at `local` named `name` with the emitter of `effect`; returns the
/// emitter (stopped).
platform::ParticleEmitter& AddAbilityEffect(platform::GameObject& parent, const char* name,
                                            AbilityEffect effect,
                                            const glm::vec3& local = glm::vec3(0.0f));

}  // namespace VYR::Content
