#include "platform/routines/scheduler.h"

#include <algorithm>

#include "platform/log/log.h"

namespace platform {

namespace {
// Segment clocks are sums of float steps; absorb their rounding when comparing wake times.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().scheduler->SuspendFor(h.promise().slot, seconds);
}

void NextTick::await_suspend(Routine::Handle h) const noexcept {
    h.promise().scheduler->SuspendTick(h.promise().slot);
}

bool RoutineHandle::IsRunning() const {
    return scheduler_ && scheduler_->IsRunning(*this);
}

void RoutineHandle::Stop() const {
    if (scheduler_) scheduler_->Stop(*this);
}

Scheduler::~Scheduler() {
    StopAll();
}

RoutineHandle Scheduler::Start(Segment segment, Routine routine, const RoutineOptions& options) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.handle = h;
    s.tag.assign(options.tag);
    s.layer = options.layer;
    s.owner = options.owner;
    s.segment = segment;
    s.live = true;
    s.stopRequested = false;
    s.wakeAt = 0;
    s.wakeTick = 0;
    h.promise().scheduler = this;
    h.promise().slot = index;
    ++running_;
    order_[Index(segment)].push_back(index);
    const RoutineHandle handle(this, index, s.generation);
    Resume(index);
    return handle;
}

bool Scheduler::IsRunning(const RoutineHandle& h) const {
    if (h.scheduler_ != this || h.slot_ >= slots_.size()) return false;
    const Slot& s = slots_[h.slot_];
    return s.generation == h.generation_ && s.live && !s.stopRequested;
}

void Scheduler::Stop(const RoutineHandle& h) {
    if (IsRunning(h)) StopSlot(h.slot_);
}

void Scheduler::StopSlot(std::uint32_t index) {
    Slot& s = slots_[index];
    if (!s.live || s.stopRequested) return;
    if (s.executing) {
        s.stopRequested = true;  // finishes its step, then Resume() ends it
        --running_;
        return;
    }
    --running_;
    s.stopRequested = true;
    Finish(index);
}

void Scheduler::Finish(std::uint32_t index) {
    Slot& s = slots_[index];
    Routine::Handle h = s.handle;
    const Segment seg = s.segment;
    if (!s.stopRequested) --running_;
    s.live = false;
    s.stopRequested = false;
    s.handle = {};
    s.tag.clear();
    s.owner = nullptr;
    ++s.generation;
    compactNeeded_[Index(seg)] = true;
    if (ticking_[Index(seg)] == 0) {
        auto& order = order_[Index(seg)];
        std::erase(order, index);
        compactNeeded_[Index(seg)] = false;
        freeSlots_.push_back(index);
    }
    // Destroying the frame may run destructors that start or stop routines: do it last.
    if (h) h.destroy();
}

void Scheduler::Resume(std::uint32_t index) {
    Routine::Handle h = slots_[index].handle;
    slots_[index].executing = true;
    h.resume();
    Slot& s = slots_[index];  // slots_ may have grown during the step
    s.executing = false;
    if (h.done() || s.stopRequested) Finish(index);
}

void Scheduler::SuspendFor(std::uint32_t index, float seconds) {
    Slot& s = slots_[index];
    const std::size_t seg = Index(s.segment);
    if (seconds <= 0.0f) {
        s.wakeAt = 0;
        s.wakeTick = tickCount_[seg] + 1;
    } else {
        s.wakeAt = now_[seg] + static_cast<double>(seconds);
        s.wakeTick = tickCount_[seg] + 1;
    }
}

void Scheduler::SuspendTick(std::uint32_t index) {
    Slot& s = slots_[index];
    s.wakeAt = 0;
    s.wakeTick = tickCount_[Index(s.segment)] + 1;
}

void Scheduler::Tick(Segment segment, double now) {
    const std::size_t seg = Index(segment);
    now_[seg] = now;
    ++tickCount_[seg];
    ++ticking_[seg];
    auto& order = order_[seg];
    const std::size_t n = order.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t index = order[i];
        const Slot& s = slots_[index];
        if (!s.live || s.stopRequested || s.executing) continue;
        if (s.wakeTick > tickCount_[seg] || s.wakeAt > now + kTimeEpsilon) continue;
        Resume(index);
    }
    if (--ticking_[seg] == 0 && compactNeeded_[seg]) {
        std::erase_if(order, [&](std::uint32_t index) {
            if (slots_[index].live) return false;
            freeSlots_.push_back(index);
            return true;
        });
        compactNeeded_[seg] = false;
    }
}

template <class Pred>
int Scheduler::StopWhere(Pred&& matches) {
    int n = 0;
    // By index, re-reading the size: a stopped routine's destructors may start others.
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (!s.live || s.stopRequested || !matches(s)) continue;
        StopSlot(i);
        ++n;
    }
    return n;
}

int Scheduler::StopTag(std::string_view tag) {
    return StopWhere([&](const Slot& s) { return s.tag == tag; });
}

int Scheduler::StopLayerTag(std::int64_t layer, std::string_view tag) {
    return StopWhere([&](const Slot& s) { return s.layer == layer && s.tag == tag; });
}

int Scheduler::StopLayer(std::int64_t layer) {
    return StopWhere([&](const Slot& s) { return s.layer == layer; });
}

int Scheduler::StopOwnedBy(const void* owner) {
    if (!owner) return 0;
    return StopWhere([&](const Slot& s) { return s.owner == owner; });
}

void Scheduler::StopAll() {
    StopWhere([](const Slot&) { return true; });
}

std::size_t Scheduler::RunningCount(std::string_view tag) const {
    std::size_t n = 0;
    for (const Slot& s : slots_)
        if (s.live && !s.stopRequested && s.tag == tag) ++n;
    return n;
}

}  // namespace platform
