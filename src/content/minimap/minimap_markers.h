// The units' minimap markers: each unit gets a child object named kMinimapIcon on kMinimapLayer
// (only the minimap camera draws that layer) carrying the marker view of its kind:
//
//   hero     VYR_HeroMinimapMarker_View: a team-coloured ring turning with the hero (a notch at
//            its front shows the facing) around the hero's icon; the local hero's is 1.5 times
//            larger
//   tower    VYR_Tower_MinimapMarker_View: a square in the tower's team colour with a tower icon
//   minion   VYR_NPC_MinimapMarker_View: a dot in the team colour
//   monster  VYR_NPC_MinimapMarker_View, NEUTRAL: a dot with the monster's icon
//
// Markers float above the tallest figure (the minimap camera draws the map too), heroes
// highest. A minion's or tower's marker hides when the unit dies (MarkerWhileAlive); a dead
// hero's hides through its death look, and the stealth view hides a hidden hero's sprites,
// markers included.
#pragma once

#include <glm/glm.hpp>

#include "core/interfaces/IDamageable.h"
#include "core/types/Enums.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

enum class MinimapMarkerKind { Hero, Tower, Nexus, Minion, RiverMonster };

struct MinimapMarkerLook {
    MinimapMarkerKind kind = MinimapMarkerKind::Minion;
    ::Team team = ::Team::NEUTRAL;
    /// The hero's own colour (its icon's).
    glm::vec4 accent{0.9f, 0.9f, 0.9f, 1.0f};
};

/// The kind of marker a unit takes, from its model (a hero, tower or nexus; else a minion).
MinimapMarkerKind MinimapMarkerKindOf(const platform::GameObject& unit);

/// Adds the marker; returns its object (the unit's kMinimapIcon child).
platform::GameObject& AddMinimapMarker(platform::GameObject& unit, const MinimapMarkerLook& look);

/// On a unit: shows `marker` only while the unit lives.
class MarkerWhileAlive : public platform::Component {
  public:
    void Watch(Actor::IDamageable& model, platform::GameObject& marker);

  protected:
    void OnEnable() override;

  private:
    platform::Ref<Actor::IDamageable> _model;
    platform::Ref<platform::GameObject> _marker;
};

}  // namespace VYR::Content
