// Whether a unit is in combat.
#pragma once

#include "platform/events/event.h"

namespace VYR::Actor {

class ICombatState {
  public:
    virtual ~ICombatState() = default;

    /// (new value). Every-set for the hero; change-only for minions, towers and the river monster.
    virtual platform::Event<bool>& OnCombatStateChanged() = 0;
    virtual bool IsInCombat() const = 0;
    virtual void SetIsInCombat(bool isInCombat) = 0;
};

}  // namespace VYR::Actor
