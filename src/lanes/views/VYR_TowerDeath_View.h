// A tower's view: OnIsAlive(false) → trigger "DEAD".
#pragma once

#include "core/interfaces/IFighter.h"
#include "lanes/views/VYR_Tower_View.h"

namespace VYR::Views::Tower {

class VYR_TowerDeath_View : public VYR_Tower_View<Actor::IFighter> {
  protected:
    void Subscribe(Actor::IFighter& model) override;
};

}  // namespace VYR::Views::Tower
