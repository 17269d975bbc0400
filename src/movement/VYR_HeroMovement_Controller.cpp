#include "movement/VYR_HeroMovement_Controller.h"

// The generic controller is compiled once for the hero here.
template class VYR::Controllers::Movement::VYR_Abs_HeroMovement_Controller<
    VYR::Actor::Hero::VYR_Hero_Actor>;
