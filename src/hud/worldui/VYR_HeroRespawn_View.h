// On the hero's respawn (OnIsAlive(true)) the hero's animator plays the movement state
// "MOVEMENT_BT" directly, out of whatever pose death left.
#pragma once

#include "core/interfaces/ITargettable.h"
#include "hud/worldui/VYR_Hero_View.h"
#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"

namespace VYR::Views::WorldUI {

class VYR_HeroRespawn_View : public VYR_Hero_View<Actor::ITargettable> {
  public:
    /// Scene data; no rule uses it.
    platform::Ref<platform::GameObject> particle;

  protected:
    void EnableView(Actor::ITargettable& modelData) override;
    void DisableView(Actor::ITargettable&) override {}
};

}  // namespace VYR::Views::WorldUI
