// A list that reports its changes: OnAdd after each append, OnRemove for each removal request.
//
// Listeners receive a copy of the element, so they may change the list while being called.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/events/event.h"

namespace VYR::Utilities {

template <class T>
class VYR_ReactiveList {
  public:
    VYR_ReactiveList() { items_.reserve(10); }

    /// (added element). Raised after it is appended.
    platform::Event<T>& OnAdd() { return onAdd_; }
    /// (element asked to be removed). Raised whether or not it was present.
    platform::Event<T>& OnRemove() { return onRemove_; }

    /// Number of elements.
    std::size_t Count() const { return items_.size(); }
    const T& operator[](std::size_t index) const { return items_[index]; }
    const std::vector<T>& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool Contains(const T& element) const {
        return std::find(items_.begin(), items_.end(), element) != items_.end();
    }

    /// Appends, then raises OnAdd(element).
    void Add(T element) {
        items_.push_back(element);
        onAdd_.Raise(std::move(element));
    }

    /// Removes the first equal element if there is one, then raises OnRemove(element) either way.
    /// Returns whether an element was removed.
    bool Remove(T element) {
        const bool removed = EraseFirst(element);
        onRemove_.Raise(std::move(element));
        return removed;
    }

    /// Raises OnRemove for every element, first to last, then removes them. Elements a listener
    /// adds meanwhile stay in the list (they were announced by OnAdd and are not removed unseen).
    void Clear() {
        const std::vector<T> removed = items_;
        for (const T& element : removed) onRemove_.Raise(element);
        for (const T& element : removed) EraseFirst(element);
    }

  private:
    bool EraseFirst(const T& element) {
        auto it = std::find(items_.begin(), items_.end(), element);
        if (it == items_.end()) return false;
        items_.erase(it);
        return true;
    }

    std::vector<T> items_;
    platform::Event<T> onAdd_;
    platform::Event<T> onRemove_;
};

}  // namespace VYR::Utilities
