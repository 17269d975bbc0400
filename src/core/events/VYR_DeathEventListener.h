// A component that reacts to deaths sent on a VYR_DeathEvent channel while it is enabled.
#pragma once

#include "core/events/ChannelListener.h"
#include "core/events/VYR_DeathEvent.h"

class VYR_DeathEventListener
    : public VYR::Events::ChannelListener<VYR_DeathEvent, VYR_DeathEventListener> {
  public:
    /// Called with the dead unit (may be null if the raiser passed none), only while enabled.
    virtual void OnEventRaised(VYR::Actor::IFighter* deadUnit) = 0;
};
