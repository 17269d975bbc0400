// How units look: adds renderers and an animator to a unit object, by team. Presentation only;
// the unit's own components are not touched (for a hero, only the model's animator slot in its
// ComponentsMap is filled).
//
//   <unit>          MeshRenderer: a capsule body in the team colour, standing on the pivot
//                   Animator: "AUTO_ATTACK" swings, "ABILITY_1..3" and "RECALL" cast, "DEAD"
//                   slumps and holds, "RESPAWN" or the state "MOVEMENT_BT" stands up again
//                   (VYR_AnimationsConstants)
//     Head          MeshRenderer: the head, in the hero's own colour
//     Facing        MeshRenderer: a small box in front of the body, so its facing reads
//     GroundRing    SpriteRenderer "ring" flat on the ground: the team colour, gold for the
//                   local player's hero
//     MinimapIcon   the unit's minimap marker, on kMinimapLayer only
//     (content/minimap/minimap_markers.h)
#pragma once

#include <optional>

#include "core/types/Enums.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

/// Layer of the markers drawn only by the minimap camera.
inline constexpr int kMinimapLayer = 30;
inline constexpr const char* kGroundRing = "GroundRing";
inline constexpr const char* kMinimapIcon = "MinimapIcon";

struct UnitLook {
    ::Team team = ::Team::NEUTRAL;
    /// Body height and radius, world units (a hero is 2 tall, 0.5 wide, as its collider).
    float height = 2.0f;
    float radius = 0.5f;
    /// Head colour (the unit's identity within its team).
    glm::vec4 accent{0.9f, 0.9f, 0.9f, 1.0f};
    bool localPlayer = false;
};

/// The look of a hero: Adae steel-headed, Jelina violet, the local player ringed in gold.
UnitLook HeroLook(::Heroes hero, ::Team team, bool localPlayer);

/// Adds the renderers and animator above (an animator the unit already has is kept); calling it
/// again on the same unit does nothing.
void AddUnitPresentation(platform::GameObject& unit, const UnitLook& look);

/// What every unit's figure carries whatever its shape: the animator with the unit poses, the
/// ground ring and the minimap icon (a hero's own figure, hero_figure.h, adds these too).
void AddUnitMarkers(platform::GameObject& unit, const UnitLook& look);

/// A named child object of `unit` at `local`: one piece of its figure.
platform::GameObject& AddFigurePart(platform::GameObject& unit, const char* name, glm::vec3 local);

/// Fades a hero in a bush for its own side and hides it from the other (viewerSide: the side
/// the window shows; none: headless). Adds a "StealthIcon" above the head. After
/// AddUnitPresentation, so the view finds the hero's meshes; calling it again does nothing.
void AddHeroStealthView(platform::GameObject& hero, std::optional<::Team> viewerSide);

}  // namespace VYR::Content
