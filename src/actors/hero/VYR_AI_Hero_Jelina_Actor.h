// The AI-driven Jelina's model: Jelina's model (with queen mode) plus ILaneNPC.
#pragma once

#include "actors/hero/AIHeroLaneNPC.h"
#include "actors/hero/VYR_Hero_Jelina_Actor.h"

namespace VYR::Actor::Hero {

class VYR_AI_Hero_Jelina_Actor : public AIHeroLaneNPC<VYR_Hero_Jelina_Actor> {};

}  // namespace VYR::Actor::Hero
