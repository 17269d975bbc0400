// A component that reacts to a VYR_EventSO channel while it is enabled.
#pragma once

#include "core/events/ChannelListener.h"
#include "core/events/VYR_EventSO.h"

class VYR_Abs_EventSO_Listener
    : public VYR::Events::ChannelListener<VYR_EventSO, VYR_Abs_EventSO_Listener> {
  public:
    /// Called when the channel is raised (only while enabled).
    virtual void OnEventRaised() = 0;
};
