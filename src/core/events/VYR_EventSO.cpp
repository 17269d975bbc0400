#include "core/events/VYR_EventSO.h"

#include "core/events/VYR_Abs_EventSO_Listener.h"

void VYR_EventSO::RegisterListener(VYR_Abs_EventSO_Listener* listener) {
    listeners_.Register(listener);
}

void VYR_EventSO::UnregisterListener(const VYR_Abs_EventSO_Listener* listener) {
    listeners_.Unregister(listener);
}

void VYR_EventSO::Raise() {
    listeners_.RaiseLastToFirst([](VYR_Abs_EventSO_Listener& l) { l.OnEventRaised(); });
}

bool VYR_EventSO::IsRegistered(const VYR_Abs_EventSO_Listener* listener) const {
    return listeners_.Contains(listener);
}

std::size_t VYR_EventSO::ListenerCount() const {
    return listeners_.Count();
}
