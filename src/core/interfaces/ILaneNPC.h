// A unit that pushes a lane (AI heroes, minions, towers).
#pragma once

#include "core/types/TowerLane.h"
#include "platform/events/event.h"

class ILaneNPC {
  public:
    virtual ~ILaneNPC() = default;

    /// The unit's lane. Silent.
    virtual VYR::Tower::TowerLane Lane() const = 0;
    virtual void SetLane(VYR::Tower::TowerLane lane) = 0;
    /// (true). Raised on every SetHasAttacked(true).
    virtual platform::Event<bool>& OnAttack() = 0;
    /// Setting true stores true and raises OnAttack(true) every time; setting false does
    /// nothing (Props::EverySetTrueOnly).
    virtual bool HasAttacked() const = 0;
    virtual void SetHasAttacked(bool hasAttacked) = 0;
};
