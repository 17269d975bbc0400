// How the river monster looks in the window. Presentation only: the monster's own components
// are not touched.
//
//   <monster>       MeshRenderer: a broad, hunched body in the monster's purple
//                   Animator: "GetReadyToAttack" rears up, "ABILITY_1" slams, "DEAD" slumps
//     Head, Arms    MeshRenderers
//     Chains        grey links from the body to the river bed, hidden once the chains break
//     Panel         in a presented world, its floating panel (world_ui.h, added by its object
//                   template)
//     GroundRing    SpriteRenderer "ring" in the monster's colour (the ring and the icon go at
//                   death)
//     MinimapIcon   SpriteRenderer "circle", on kMinimapLayer only
//   <fist crush>    the slam's burst: a flash over the hit area with spray thrown out to its
//                   edge and a mud cloud (children), played together; and a faint ground ring
//                   showing the area
#pragma once

#include "platform/animation/animator.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

/// Adds the renderers, chains and animator above; returns the animator.
platform::Animator& AddRiverMonsterPresentation(platform::GameObject& monster);

/// Adds the slam's burst to the ability's object for a hit area of `radius` world units centred
/// on it; returns the emitter to play (its child plays with it).
platform::ParticleEmitter& AddFistCrushPresentation(platform::GameObject& fistCrush, float radius);

}  // namespace VYR::Content
