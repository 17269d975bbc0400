// A unit that crowd control can stun (river monster).
#pragma once

#include "platform/events/event.h"

class ICrowdControllable {
  public:
    virtual ~ICrowdControllable() = default;

    /// (new value). Every-set.
    virtual platform::Event<bool>& OnIsStun() = 0;
    virtual bool IsStun() const = 0;
    virtual void SetIsStun(bool isStun) = 0;
};
