// An AI-driven hero's model: the hero model plus ILaneNPC.
#pragma once

#include "actors/hero/AIHeroLaneNPC.h"
#include "actors/hero/VYR_Hero_Actor.h"

namespace VYR::Actor::Hero {

class VYR_AI_Hero_Actor : public AIHeroLaneNPC<VYR_Hero_Actor> {};

}  // namespace VYR::Actor::Hero
