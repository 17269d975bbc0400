// On the hero's death (OnIsAlive(false)) the trigger "DEAD" on the hero's animator.
#pragma once

#include "core/interfaces/ITargettable.h"
#include "hud/worldui/VYR_Hero_View.h"

namespace VYR::Views::WorldUI {

class VYR_HeroDeath_View : public VYR_Hero_View<Actor::ITargettable> {
  protected:
    void EnableView(Actor::ITargettable& modelData) override;
    void DisableView(Actor::ITargettable&) override {}
};

}  // namespace VYR::Views::WorldUI
