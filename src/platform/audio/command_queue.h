// A single-producer, single-consumer ring of fixed capacity: the game thread pushes, the audio
// callback pops. Neither side ever waits or allocates: a push into a full ring fails (the caller
// drops the command and counts it), a pop from an empty one returns false.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace platform {

template <class T, std::size_t Capacity>
class CommandQueue {
    static_assert((Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");
    static_assert(std::atomic<std::size_t>::is_always_lock_free, "the ring must be lock-free");

  public:
    /// Producer side. False when the ring is full (nothing is written).
    bool Push(const T& item) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == Capacity) return false;
        items_[tail & (Capacity - 1)] = item;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }
    /// Consumer side. False when the ring is empty.
    bool Pop(T& out) {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return false;
        out = items_[head & (Capacity - 1)];
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

  private:
    std::array<T, Capacity> items_{};
    alignas(64) std::atomic<std::size_t> head_{0};
    alignas(64) std::atomic<std::size_t> tail_{0};
};

}  // namespace platform
