// The pointer under the hero's current target: a ring (`_targetPointer`) put under the target's
// transform at the target's ground point, keeping its own height, and sized by the target's
// "TargetPointerReference" child (each unit sizes its own ring: its local scale becomes the
// ring's). With no target the ring goes back under the view's own transform, at its position,
// and hides. A target that dies counts as lost: the ring must not lie under a corpse, nor be
// destroyed with a reclaimed minion that carries it. Lives on the hero's object.
#pragma once

#include "core/interfaces/IAttacker.h"
#include "core/interfaces/ITargettable.h"
#include "hud/worldui/VYR_Hero_View.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace VYR::Views::WorldUI {

inline constexpr const char* kTargetPointerReference = "TargetPointerReference";

class VYR_HeroTargetInRange_View : public VYR_Hero_View<Actor::IAttacker> {
  public:
    platform::Ref<platform::GameObject> _targetPointer;
    /// The object of the current target's "TargetPointerReference", whose transform sizes the
    /// ring (null without a target; transforms are reached through their objects' refs).
    platform::Ref<platform::GameObject> _targetPointerSize;

  protected:
    void EnableView(Actor::IAttacker& modelData) override;
    void DisableView(Actor::IAttacker&) override { _targetDeath.Reset(); }

  private:
    void HandleOnTargetChange(Actor::ITargettable* target);

    platform::Subscription _targetDeath;
};

}  // namespace VYR::Views::WorldUI
