// A hero's own figure, so that no hero reads as a minion: its silhouette, colours and size are
// its own, and only the body keeps the team colour (which still tells the sides apart).
//
//   Adae, a spear-bearer:  a broad body, a bronze helm with a gold crest, pauldrons, a shield
//                          on the left arm and a spear taller than she is on the right
//   Jelina, a robed caster: a wide robe and a slim torso, a crown of unlit flames around her
//                          head and a fire orb in her right hand
//
//   <hero>        MeshRenderer: the body, in the team colour
//     Figure      the other parts, each a MeshRenderer on its own object (views that fade a
//                 unit take one mesh per object)
//
// Every mesh of the figure carries the hero's occluded outline. The unit markers (animator,
// ring, minimap icon) come with it, from unit_presentation.h, and the parts are posed from that
// animator (FigureAnimation, hero_poses.h). Jelina also carries the hand flames of Fire of Life
// ("HandFlameLeft", "HandFlameRight", hidden until it shows them) and queen mode's aura
// ("QueenAura", beside the figure, drawn while the glow is up).
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "content/presentation/figure_animation.h"
#include "content/presentation/unit_presentation.h"
#include "core/types/Enums.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"

namespace VYR::Content {

inline constexpr const char* kHeroFigure = "Figure";

/// Dresses `hero` in the figure of `kind`, in `look`'s team colour and ring; calling it again
/// on the same object does nothing.
void AddHeroFigure(platform::GameObject& hero, ::Heroes kind, const UnitLook& look);

/// A translucent copy of `kind`'s figure in `team`'s colour held in `pose`, named `name` (Adae's
/// stance clones and her warp's afterimage).
platform::ObjectTemplate HeroPoseClone(::Heroes kind, ::Team team, const FigurePose& pose,
                                       const char* name);

/// The body and every part of `hero`'s figure (empty when it has none).
std::vector<platform::MeshRenderer*> HeroFigureMeshes(const platform::GameObject& hero);

/// The outline a hero's figure shows where something hides it from the camera: bright gold for
/// the local player's hero, a dim team colour for the others.
glm::vec4 HeroOccludedOutline(::Team team, bool localPlayer);

}  // namespace VYR::Content
