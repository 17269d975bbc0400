// The death channel: a data asset carrying the dead unit (heroes, towers and the river monster;
// minion deaths are not sent on it).
#pragma once

#include <cstddef>
#include <vector>

#include "core/events/ListenerRegistry.h"
#include "core/interfaces/Forward.h"

class VYR_DeathEventListener;

class VYR_DeathEvent {
  public:
    /// Calls OnEventRaised(deadUnit) on every registered listener, the last registered first.
    void Raise(VYR::Actor::IFighter* deadUnit);
    /// Adds `listener` unless it is already registered.
    void RegisterListener(VYR_DeathEventListener* listener);
    /// Removes `listener` if present.
    void UnregisterListener(const VYR_DeathEventListener* listener);

    /// Registered listeners in registration order (a destroyed one reads null until pruned).
    const std::vector<platform::Ref<VYR_DeathEventListener>>& eventListeners() const {
        return _eventListeners.Entries();
    }
    bool IsRegistered(const VYR_DeathEventListener* listener) const;
    /// Live registered listeners.
    std::size_t ListenerCount() const;

  private:
    VYR::Events::ListenerRegistry<VYR_DeathEventListener> _eventListeners;
};
