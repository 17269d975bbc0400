// The components one per-step callback (FixedUpdate, Update or LateUpdate) is called on, in the
// order the world calls them: object creation order, then the order they were added to their
// object. The world keeps one list per callback so a pass visits only the components that may
// override it, not every component.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/log/assert.h"

namespace platform {

class Component;

class CallbackList {
  public:
    /// Adds `c` at its place in the order (nothing when it is listed already).
    void Add(Component& c);
    /// Takes `c` out (nothing when it is not listed).
    void Remove(const Component& c);
    std::size_t Size() const { return entries_.size() - holes_; }

    /// Calls `fn` on each listed component in order. Components added meanwhile are visited in
    /// this walk when they come later in the order than the one being called; components
    /// removed meanwhile are not visited any more.
    template <class Fn>
    void ForEach(Fn&& fn) {
        VYR_ASSERT(!walking_, "a callback pass runs inside a pass of the same callback");
        walking_ = true;
        for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_)
            if (Component* c = entries_[cursor_].component) fn(*c);
        walking_ = false;
        if (holes_ > 0) Compact();
    }

  private:
    struct Entry {
        std::uint64_t object;   // the owner's id: creation order
        std::int64_t instance;  // the component's id: increasing within its object
        Component* component;   // null: removed during a walk
        bool operator<(const Entry& o) const {
            return object != o.object ? object < o.object : instance < o.instance;
        }
    };
    static Entry KeyOf(const Component& c);
    void Compact();

    std::vector<Entry> entries_;
    std::size_t cursor_ = 0;
    std::size_t holes_ = 0;
    bool walking_ = false;
};

}  // namespace platform
