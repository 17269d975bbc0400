// Registered listeners of an event-channel data asset, raised from the last registered to the
// first. Listeners are held as Refs: a destroyed listener is never called and is pruned.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/refs/ref.h"

namespace VYR::Events {

template <class Listener>
class ListenerRegistry {
  public:
    /// Appends `listener` unless it is already registered (null is ignored).
    void Register(Listener* listener) {
        Prune();
        if (!listener || Contains(listener)) return;
        _entries.emplace_back(listener);
    }

    /// Removes `listener` if present.
    void Unregister(const Listener* listener) {
        std::erase_if(_entries, [listener](const platform::Ref<Listener>& r) {
            return !r || r.Get() == listener;
        });
    }

    bool Contains(const Listener* listener) const {
        return listener && std::any_of(_entries.begin(), _entries.end(),
                                       [listener](const auto& r) { return r.Get() == listener; });
    }

    /// Live registered listeners.
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(_entries.begin(), _entries.end(), [](const auto& r) { return bool(r); }));
    }

    /// Registered listeners in registration order (may hold destroyed ones reading null).
    const std::vector<platform::Ref<Listener>>& Entries() const { return _entries; }

    /// Calls `fn(listener)` from the last registered to the first. A listener unregistered or
    /// destroyed by an earlier call is skipped; one registered meanwhile waits for the next raise.
    template <class Fn>
    void RaiseLastToFirst(Fn&& fn) {
        Prune();
        const std::vector<platform::Ref<Listener>> snapshot = _entries;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            Listener* listener = it->Get();
            if (listener && Contains(listener)) fn(*listener);
        }
    }

  private:
    void Prune() {
        std::erase_if(_entries, [](const platform::Ref<Listener>& r) { return !r; });
    }

    std::vector<platform::Ref<Listener>> _entries;
};

}  // namespace VYR::Events
