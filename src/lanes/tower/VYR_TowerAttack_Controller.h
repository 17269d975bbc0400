// The tower's attack: the ranged shot, then HasAttacked = true whether or not a projectile left
// (the animation plays on every attack step). A nexus is a tower, so it serves the nexus too.
#pragma once

#include "actors/tower/VYR_Tower_Actor.h"
#include "targeting/attack/VYR_Abs_RangedAutoAttack_Controller.h"

namespace VYR::Controllers::Tower {

using Actors::Tower::VYR_Tower_Actor;

class VYR_TowerAttack_Controller
    : public Attack::VYR_Abs_RangedAutoAttack_Controller<VYR_Tower_Actor> {
  public:
    void Attack(Actor::ITargettable* target) override {
        VYR_Abs_RangedAutoAttack_Controller::Attack(target);
        if (VYR_Tower_Actor* tower = this->Actor()) tower->SetHasAttacked(true);
    }
};

}  // namespace VYR::Controllers::Tower
