// The four kinds of property event, written once so every actor's setter is a one-liner.
//
// Each helper takes the actor's stored field, the requested value and the event, and raises
// synchronously after the value is stored. The event's arguments are `raiseArgs...` when given,
// otherwise the new value (or nothing for a parameterless event). The raised value is a copy, so
// a listener that sets the property again does not change what later listeners of this raise
// receive. A field may be a platform::Ref<T> set from a T* (compared by identity).
//
//   change-only        Props::ChangeOnly(field, value, event)   equal value: nothing happens
//   every-set          Props::EverySet(field, value, event)     stores and raises on every call
//   pulse              Props::Pulse(field, value, event)        true: store, raise, store false
//   silent             Props::Silent(field, value)              plain storage, no event
//   every-set on true  Props::EverySetTrueOnly(field, value, event)   false: ignored
#pragma once

#include <utility>

#include "platform/events/event.h"

namespace VYR::Props {

namespace detail {
template <class... EventArgs, class Value, class... RaiseArgs>
void Raise(const platform::Event<EventArgs...>& event, const Value& newValue,
           RaiseArgs&&... raiseArgs) {
    if constexpr (sizeof...(RaiseArgs) > 0)
        event.Raise(std::forward<RaiseArgs>(raiseArgs)...);
    else if constexpr (sizeof...(EventArgs) == 0)
        event.Raise();
    else
        event.Raise(newValue);
}
}  // namespace detail

/// Change-only: returns false at once if `value` equals the stored one; otherwise stores it,
/// raises and returns true.
template <class Field, class Value, class... EventArgs, class... RaiseArgs>
bool ChangeOnly(Field& field, Value value, const platform::Event<EventArgs...>& event,
                RaiseArgs&&... raiseArgs) {
    if (field == value) return false;
    field = value;
    detail::Raise(event, value, std::forward<RaiseArgs>(raiseArgs)...);
    return true;
}

/// Every-set: stores and raises on every call, even with an equal value.
template <class Field, class Value, class... EventArgs, class... RaiseArgs>
void EverySet(Field& field, Value value, const platform::Event<EventArgs...>& event,
              RaiseArgs&&... raiseArgs) {
    field = value;
    detail::Raise(event, value, std::forward<RaiseArgs>(raiseArgs)...);
}

/// Pulse: setting true while false stores true, raises, then stores false (so the flag reads true
/// only while the listeners run); true while already true (a listener re-entering) does nothing;
/// false only stores. Returns whether it raised.
template <class... EventArgs, class... RaiseArgs>
bool Pulse(bool& field, bool value, const platform::Event<EventArgs...>& event,
           RaiseArgs&&... raiseArgs) {
    if (!value) {
        field = false;
        return false;
    }
    if (field) return false;
    field = true;
    detail::Raise(event, true, std::forward<RaiseArgs>(raiseArgs)...);
    field = false;
    return true;
}

/// Silent: plain storage, no event.
template <class Field, class Value>
void Silent(Field& field, Value&& value) {
    field = std::forward<Value>(value);
}

/// Every-set on true: setting true stores true and raises on every call; false changes nothing.
template <class... EventArgs, class... RaiseArgs>
bool EverySetTrueOnly(bool& field, bool value, const platform::Event<EventArgs...>& event,
                      RaiseArgs&&... raiseArgs) {
    if (!value) return false;
    EverySet(field, true, event, std::forward<RaiseArgs>(raiseArgs)...);
    return true;
}

}  // namespace VYR::Props
