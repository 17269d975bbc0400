/*
 * Passes a dead unit to the registered listeners; the methods forward to the registry, which
 * handles duplicates, order and destroyed listeners.
 */
#include "core/events/VYR_DeathEvent.h"

#include "core/events/VYR_DeathEventListener.h"

void VYR_DeathEvent::Raise(VYR::Actor::IFighter* deadUnit) {
    // Runs before Raise returns, and hands on the pointer unchanged, null included.
    _eventListeners.RaiseLastToFirst(
        [deadUnit](VYR_DeathEventListener& l) { l.OnEventRaised(deadUnit); });
}

void VYR_DeathEvent::RegisterListener(VYR_DeathEventListener* listener) {
    _eventListeners.Register(listener);
}

void VYR_DeathEvent::UnregisterListener(const VYR_DeathEventListener* listener) {
    _eventListeners.Unregister(listener);
}

bool VYR_DeathEvent::IsRegistered(const VYR_DeathEventListener* listener) const {
    return _eventListeners.Contains(listener);
}

std::size_t VYR_DeathEvent::ListenerCount() const {
    return _eventListeners.Count();
}
