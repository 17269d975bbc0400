#include "core/events/VYR_DeathEvent.h"

#include "core/events/VYR_DeathEventListener.h"

void VYR_DeathEvent::Raise(VYR::Actor::IFighter* deadUnit) {
    eventListeners_.RaiseLastToFirst(
        [deadUnit](VYR_DeathEventListener& l) { l.OnEventRaised(deadUnit); });
}

void VYR_DeathEvent::RegisterListener(VYR_DeathEventListener* listener) {
    eventListeners_.Register(listener);
}

void VYR_DeathEvent::UnregisterListener(const VYR_DeathEventListener* listener) {
    eventListeners_.Unregister(listener);
}

bool VYR_DeathEvent::IsRegistered(const VYR_DeathEventListener* listener) const {
    return eventListeners_.Contains(listener);
}

std::size_t VYR_DeathEvent::ListenerCount() const {
    return eventListeners_.Count();
}
