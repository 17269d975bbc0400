// The hero's navigation controller.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "movement/VYR_Abs_HeroNavigation_Controller.h"

namespace VYR::Controllers::Movement {

class VYR_HeroNavigation_Controller
    : public VYR_Abs_HeroNavigation_Controller<Actor::Hero::VYR_Hero_Actor> {};

}  // namespace VYR::Controllers::Movement

// Keeps including files from instantiating the template's members themselves; the program needs
// one matching explicit instantiation definition, or linking can fail.
extern template class VYR::Controllers::Movement::VYR_Abs_HeroNavigation_Controller<
    VYR::Actor::Hero::VYR_Hero_Actor>;
