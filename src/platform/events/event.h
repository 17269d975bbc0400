// Multicast events: listeners run synchronously, in subscription order.
//
// A listener added during a raise is first called by the next raise; a listener
// removed during a raise is not called afterwards, not even later in that raise.
// Raising allocates nothing (listener storage never moves while a raise walks it).
//
// Subscription order is not a contract to build on: a component subscribes when it is enabled,
// so re-enabling it moves it to the end. A reaction that must follow the others of one
// happening listens to a later event of it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

/// Scoped subscription: unsubscribes when reset, reassigned or destroyed.
/// Safe to outlive the event it came from.
class Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id)
        : core_(std::move(core)), id_(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            core_ = std::move(other.core_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (id_ == 0) return;
        if (auto core = core_.lock()) core->Remove(id_);
        core_.reset();
        id_ = 0;
    }
    /// True while subscribed to an event that still exists.
    bool Active() const { return id_ != 0 && !core_.expired(); }

  private:
    std::weak_ptr<detail::EventCoreBase> core_;
    std::uint64_t id_ = 0;
};

/// A set of subscriptions released together (a component's, on disable).
class SubscriptionBag {
  public:
    void Add(Subscription s) { subs_.push_back(std::move(s)); }
    void Clear() { subs_.clear(); }
    std::size_t Size() const { return subs_.size(); }

  private:
    std::vector<Subscription> subs_;
};

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    // An event belongs to its owner: copying an owner does not copy listeners.
    Event(const Event&) : core_(std::make_shared<Core>()) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() {
        // Destroyed by one of its own listeners: the raise still walks the list, so the list
        // keeps itself alive until that raise ends.
        if (core_->raising > 0) core_->self = std::move(core_);
    }

    [[nodiscard]] Subscription Subscribe(Listener fn) const {
        Core& c = *core_;
        const std::uint64_t id = c.nextId++;
        (c.raising > 0 ? c.pending : c.slots).push_back(Slot{id, std::move(fn)});
        return Subscription(core_, id);
    }

    void Raise(Args... args) const {
        // No reference count is taken here: a listener that destroys the event's owner leaves
        // the list alive through `self` (see ~Event), released once the outermost raise ends.
        Core& c = *core_;
        ++c.raising;
        const std::size_t n = c.slots.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (c.slots[i].id == 0) continue;
            c.slots[i].fn(args...);
        }
        if (--c.raising > 0) return;
        if (c.dirty || !c.pending.empty()) c.Settle();
        if (c.self) std::shared_ptr<Core> last = std::move(c.self);  // the owner is gone
    }

    std::size_t ListenerCount() const {
        std::size_t n = core_->pending.size();
        for (const auto& s : core_->slots)
            if (s.id != 0) ++n;
        return n;
    }

  private:
    struct Slot {
        std::uint64_t id;
        Listener fn;
    };
    struct Core final : detail::EventCoreBase {
        std::vector<Slot> slots;
        std::vector<Slot> pending;
        std::uint64_t nextId = 1;
        int raising = 0;
        bool dirty = false;
        std::shared_ptr<Core> self;  // set while a raise outlives the event (see ~Event)

        void Remove(std::uint64_t id) override {
            for (auto* list : {&slots, &pending}) {
                for (auto& s : *list) {
                    if (s.id != id) continue;
                    s.id = 0;
                    if (raising == 0)
                        Settle();
                    else
                        dirty = true;
                    return;
                }
            }
        }
        void Settle() {
            std::erase_if(slots, [](const Slot& s) { return s.id == 0; });
            for (auto& p : pending)
                if (p.id != 0) slots.push_back(std::move(p));
            pending.clear();
            dirty = false;
        }
    };
    std::shared_ptr<Core> core_;
};

}  // namespace platform
