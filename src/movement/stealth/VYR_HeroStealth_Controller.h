// The hero's stealth controller.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "movement/stealth/VYR_Abs_Stealh_Controller.h"

namespace VYR::Controllers::Stealth {

class VYR_HeroStealth_Controller : public VYR_Abs_Stealh_Controller<Actor::Hero::VYR_Hero_Actor> {};

}  // namespace VYR::Controllers::Stealth
