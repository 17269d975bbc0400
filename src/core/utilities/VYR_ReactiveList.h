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
    VYR_ReactiveList() { _items.reserve(10); }

    /// (added element). Raised after it is appended.
    platform::Event<T>& OnAdd() { return _onAdd; }
    /// (element asked to be removed). Raised whether or not it was present.
    platform::Event<T>& OnRemove() { return _onRemove; }

    /// Number of elements.
    std::size_t Count() const { return _items.size(); }
    const T& operator[](std::size_t index) const { return _items[index]; }
    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    bool Contains(const T& element) const {
        return std::find(_items.begin(), _items.end(), element) != _items.end();
    }

    /// Appends, then raises OnAdd(element).
    void Add(T element) {
        _items.push_back(element);
        _onAdd.Raise(std::move(element));
    }

    /// Removes the first equal element if there is one, then raises OnRemove(element) either way.
    /// Returns whether an element was removed.
    bool Remove(T element) {
        const bool removed = EraseFirst(element);
        _onRemove.Raise(std::move(element));
        return removed;
    }

    /// Raises OnRemove for every element, first to last, then removes them. Elements a listener
    /// adds meanwhile stay in the list (they were announced by OnAdd and are not removed unseen).
    void Clear() {
        const std::vector<T> removed = _items;
        for (const T& element : removed) _onRemove.Raise(element);
        for (const T& element : removed) EraseFirst(element);
    }

  private:
    bool EraseFirst(const T& element) {
        auto it = std::find(_items.begin(), _items.end(), element);
        if (it == _items.end()) return false;
        _items.erase(it);
        return true;
    }

    std::vector<T> _items;
    platform::Event<T> _onAdd;
    platform::Event<T> _onRemove;
};

}  // namespace VYR::Utilities
