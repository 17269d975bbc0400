// The tower's death: raises the death channel with the tower. A nexus is a tower, so it serves
// the nexus too.
#pragma once

#include "actors/tower/VYR_Tower_Actor.h"
#include "combat/death/VYR_Abs_NPC_Death_Controller.h"

namespace VYR::Controllers::Tower {

using Actors::Tower::VYR_Tower_Actor;

class VYR_Tower_Death_Controller : public Death::VYR_Abs_NPC_Death_Controller<VYR_Tower_Actor> {};

}  // namespace VYR::Controllers::Tower
