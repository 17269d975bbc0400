// Which ping marker a ping drops: the first template of the chosen kind (remembered as the
// previous kind), else the template of the previous kind, so the last kind used repeats; the
// first template before any choice.
#pragma once

#include "minimap/VYR_Minimap_Actor.h"

namespace VYR::MOBAGame::Minimap {

/// Null when the actor has no templates (or a previous index outside them).
const PingTemplate* ChoosePingTemplate(VYR_Minimap_Actor& actor);

}  // namespace VYR::MOBAGame::Minimap
