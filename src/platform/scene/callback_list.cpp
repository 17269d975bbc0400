#include "platform/scene/callback_list.h"

#include <algorithm>

#include "platform/scene/game_object.h"

namespace platform {

CallbackList::Entry CallbackList::KeyOf(const Component& c) {
    return Entry{c.gameObject().Id(), c.InstanceId(), const_cast<Component*>(&c)};
}

void CallbackList::Add(Component& c) {
    const Entry key = KeyOf(c);
    // Almost always the newest object: look at the end first.
    auto it = !entries_.empty() && entries_.back() < key
                  ? entries_.end()
                  : std::lower_bound(entries_.begin(), entries_.end(), key);
    if (it != entries_.end() && !(key < *it)) {  // the same component's place
        if (!it->component) {
            it->component = &c;
            --holes_;
        }
        return;
    }
    const std::size_t at = static_cast<std::size_t>(it - entries_.begin());
    entries_.insert(it, key);
    // Before the one being called: the walk must not see the entry it is on a second time.
    if (walking_ && at <= cursor_) ++cursor_;
}

void CallbackList::Remove(const Component& c) {
    const Entry key = KeyOf(c);
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key);
    if (it == entries_.end() || key < *it || it->component != &c) return;
    if (walking_) {
        it->component = nullptr;  // indices of the walk stay as they are
        ++holes_;
    } else {
        entries_.erase(it);
    }
}

void CallbackList::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    holes_ = 0;
}

}  // namespace platform
