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
        entries_.emplace_back(listener);
    }

    /// Removes `listener` if present.
    void Unregister(const Listener* listener) {
        std::erase_if(entries_, [listener](const platform::Ref<Listener>& r) {
            return !r || r.Get() == listener;
        });
    }

    bool Contains(const Listener* listener) const {
        return listener && std::any_of(entries_.begin(), entries_.end(),
                                       [listener](const auto& r) { return r.Get() == listener; });
    }

    /// Live registered listeners.
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const auto& r) { return bool(r); }));
    }

    /// Registered listeners in registration order (may hold destroyed ones reading null).
    const std::vector<platform::Ref<Listener>>& Entries() const { return entries_; }

    /// Calls `fn(listener)` from the last registered to the first. A listener unregistered or
    /// destroyed by an earlier call is skipped; one registered meanwhile waits for the next raise.
    template <class Fn>
    void RaiseLastToFirst(Fn&& fn) {
        Prune();
        const std::vector<platform::Ref<Listener>> snapshot = entries_;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            Listener* listener = it->Get();
            if (listener && Contains(listener)) fn(*listener);
        }
    }

  private:
    void Prune() {
        std::erase_if(entries_, [](const platform::Ref<Listener>& r) { return !r; });
    }

    std::vector<platform::Ref<Listener>> entries_;
};

}  // namespace VYR::Events
