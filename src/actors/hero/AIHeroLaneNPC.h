// The lane-unit interface of AI-driven heroes, over any hero model.
#pragma once

#include "actors/common/LaneNPCProperties.h"

namespace VYR::Actor::Hero {

/// ILaneNPC over any hero model. AI defaults to true, as for every hero model. The lane reads Top
/// until the hero AI sets it, once at start, from the loading data.
template <class HeroModel>
class AIHeroLaneNPC : public HeroModel, public LaneNPCProperties {
  public:
    AIHeroLaneNPC() : LaneNPCProperties(VYR::Tower::TowerLane::Top) {}
};

}  // namespace VYR::Actor::Hero
