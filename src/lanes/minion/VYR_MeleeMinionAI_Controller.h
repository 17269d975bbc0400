// The melee minion's AI: hits directly, the base swing.
#pragma once

#include "actors/minion/VYR_Minion_Actor.h"
#include "lanes/minion/VYR_Abs_MinionAI_Controller.h"

namespace VYR::Controllers::Minion {

class VYR_MeleeMinionAI_Controller
    : public VYR_Abs_MinionAI_Controller<Actor::Minion::VYR_Minion_Actor> {};

}  // namespace VYR::Controllers::Minion
