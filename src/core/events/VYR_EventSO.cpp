/*
 * Signals listeners without any data; the registry behind it decides who is called and in which
 * order.
 */
#include "core/events/VYR_EventSO.h"

#include "core/events/VYR_Abs_EventSO_Listener.h"

void VYR_EventSO::RegisterListener(VYR_Abs_EventSO_Listener* listener) {
    _listeners.Register(listener);
}

void VYR_EventSO::UnregisterListener(const VYR_Abs_EventSO_Listener* listener) {
    _listeners.Unregister(listener);
}

void VYR_EventSO::Raise() {
    // Listeners may unregister themselves while being called, as the registry walks a copy.
    _listeners.RaiseLastToFirst([](VYR_Abs_EventSO_Listener& l) { l.OnEventRaised(); });
}

bool VYR_EventSO::IsRegistered(const VYR_Abs_EventSO_Listener* listener) const {
    return _listeners.Contains(listener);
}

std::size_t VYR_EventSO::ListenerCount() const {
    return _listeners.Count();
}
