// How the built map looks (see map/map_builder.h for the objects it dresses):
//
//   Map/Ground       the map's floor in the jungle colour, a dark border plane beneath it, and
//                    one flat polygon per area piece in the area's colour, raised a little per
//                    painting rank so later areas lie over earlier ones (as the navmesh paints
//                    them); lane roads get a faint centre line
//   Walls/<name>     a rock-coloured box of the wall's size
//   tower markers    a short pedestal in the team colour (the tower units stand on them later)
//   <TEAM>_Nexus     a team-coloured crystal on a plinth
//   hero spawns      a gold ring on the ground; minion spawns a small team-coloured square
//   RiverMonsterSpawn a purple ring
// Presentation only: the objects keep their components; renderers are added to them or to new
// children named "View".
#pragma once

#include "platform/scene/game_object.h"

namespace VYR::Content {

/// Dresses the map under `mapRoot` (the object carrying MapGeometry).
void PresentMap(platform::GameObject& mapRoot);

}  // namespace VYR::Content
