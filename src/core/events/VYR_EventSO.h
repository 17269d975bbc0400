// A parameterless event channel: a data asset (shared by reference, lives for the whole run)
// that scene objects raise and listen to without knowing each other.
#pragma once

#include <cstddef>

#include "core/events/ListenerRegistry.h"

class VYR_Abs_EventSO_Listener;

class VYR_EventSO {
  public:
    /// Appends `listener` unless it is already registered.
    void RegisterListener(VYR_Abs_EventSO_Listener* listener);
    /// Removes `listener` if present.
    void UnregisterListener(const VYR_Abs_EventSO_Listener* listener);
    /// Calls OnEventRaised() on every registered listener, the last registered first.
    void Raise();

    bool IsRegistered(const VYR_Abs_EventSO_Listener* listener) const;
    /// Live registered listeners.
    std::size_t ListenerCount() const;

  private:
    VYR::Events::ListenerRegistry<VYR_Abs_EventSO_Listener> _listeners;
};
