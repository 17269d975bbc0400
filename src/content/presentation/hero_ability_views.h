// The ability views of a presented hero (hud/abilityviews): each ability object of the hero's
// kit and its generic two get their view, with the effects, sounds and pose clones that content
// chooses. Only presented heroes have views (a headless match builds none), so views never
// reach a match's state.
//
//   ability            sounds (clip names)        effects
//   Adae dash          "dash", "impact"           dust at the start, a burst on arrival
//   Adae stance        -                          a shield disc on her shield arm
//     attack           "impact"                   a spray of sparks ahead
//     defence          -                          a glow about her
//   Adae warp stance   "shield" (her voice)       a blue aura; two pose clones
//     warps            "warp"                     a flash at both ends; the blink pose
//   Jelina eye, gravity eye                       (the eye and ball are the kit's objects)
//   Jelina wings       "whoosh"                   a pale gust forward
//   Jelina fire of life                           her hand flames; queen mode's glow
//   Jelina solar burst "burn", "fire_loop" (loop)
//   Jelina wind of fire                           a burn on each burned target
//   recall             "recall_hum" (her voice)   a rising light
// The sound sources: one on the hero (her voice), one on each view that plays one-shots, and one
// on the effect objects whose sound plays with them.
#pragma once

#include "core/types/Enums.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

/// Adds the views to `hero`'s ability objects (`kind` picks the kit); calling it again adds
/// nothing.
void AddHeroAbilityViews(platform::GameObject& hero, ::Heroes kind, ::Team team);

}  // namespace VYR::Content
