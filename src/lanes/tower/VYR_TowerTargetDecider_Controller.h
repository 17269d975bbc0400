// The tower's target decider: the nearest accepted living enemy in its trigger volume. A nexus
// is a tower, so it serves the nexus too.
#pragma once

#include "actors/tower/VYR_Tower_Actor.h"
#include "targeting/ai/VYR_AI_TargetDecider_Controller.h"

namespace VYR::Controllers::Tower {

using Actors::Tower::VYR_Tower_Actor;

class VYR_TowerTargetDecider_Controller
    : public Attack::VYR_AI::VYR_AI_TargetDecider_Controller<VYR_Tower_Actor> {};

}  // namespace VYR::Controllers::Tower
