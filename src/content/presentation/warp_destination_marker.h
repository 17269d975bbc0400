// Ground markers at the destinations of Adae's two warps, shown while her warp stance offers
// them (ShowSubAbilities): under each warp object, drawn on the ground below the destination,
//
//   WarpMarker     WarpDestinationMarker
//     Open         a cyan ring with a diamond: the warp lands here
//     Blocked      a red ring crossed out: no walkable ground there (a wall, off the map), the
//                  warp is refused and its button dimmed (the warp model's
//                  IsDestinationReachable, the rule the warp itself uses)
// Polled after every frame: the destinations move and turn with the hero.
#pragma once

#include "actors/abilities/adae/VYR_Adae_C3_Actor.h"
#include "actors/abilities/adae/VYR_Adae_C3_Wrap_Actor.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

class WarpDestinationMarker final : public platform::Component {
  public:
    platform::Ref<Actors::Abilities::VYR_Adae_C3_Actor> stance;
    platform::Ref<Actors::Abilities::VYR_Adae_C3_Wrap_Actor> warp;
    platform::Ref<platform::GameObject> open;
    platform::Ref<platform::GameObject> blocked;

  protected:
    void LateUpdate() override;
};

/// Adds the markers of every warp stance among the hero's abilities (none for Jelina).
void AddWarpDestinationMarkers(platform::GameObject& hero);

}  // namespace VYR::Content
