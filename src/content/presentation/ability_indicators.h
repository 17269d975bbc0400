// The ground indicators of the local hero's abilities, shown while their buttons are held:
// one object per ability whose AbilityTargetingDisplayType is not None, under the hero:
//
//   Indicator_<slot>      VYR_AbilityTargetting_AreaTarget for CrossHair, else
//                         VYR_AbilityTargetting_Controller; reads the hero's "abilityTargetting"
//     Range               a ring of unit diameter, scaled to the ability's range; shown only
//                         while the ability is aimed, with everything under it
//       Shape             the aim shape lying on the ground along the indicator's forward, in
//                         world units (the range scaling undone): Arrow a long triangle,
//                         MultiArrow three, Cone a wide triangle
//         Plane/Marker    (CrossHair) the aimed point, moved out along the indicator's axis
// and, for Adae's warp stance, the markers at both warp destinations while the stance offers
// them (content/presentation/warp_destination_marker.h).
#pragma once

#include "platform/scene/game_object.h"

namespace VYR::Content {

/// Adds the indicators of every ability the hero holds (kit, spells, auto-attacks) and the warp
/// destination markers.
void AddAbilityIndicators(platform::GameObject& hero);

}  // namespace VYR::Content
