/*
 * Keeps started routines in two linked structures: a dense entry array per segment that ticks
 * walk, and reusable slots holding what handles and group stops look up. Start fills both and runs
 * the first step through Resume; later steps come from Tick, which copies the wake time and tick
 * out of the outermost promise after each step. Stops and natural endings meet in Finish, which
 * retires the slot and destroys the coroutine frame. Entries are erased only while their segment
 * is not ticking, so a step may start or stop routines without shifting the walk.
 */
#include "platform/routines/scheduler.h"

#include <algorithm>

#include "platform/log/log.h"

namespace platform {

namespace {
// Segment clocks are sums of float steps; absorb their rounding when comparing wake times.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Rethrows the current exception just to log it. The coroutine then reaches its final suspend as
// if it had returned, so an outermost routine is finished normally and a caller awaiting a failed
// sub-routine simply goes on.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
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
    const std::size_t seg = Index(segment);
    auto& entries = entries_[seg];
    Slot& s = slots_[index];
    s.tag.assign(options.tag);
    s.layer = options.layer;
    s.owner = options.owner;
    s.segment = segment;
    s.position = static_cast<std::uint32_t>(entries.size());
    s.live = true;
    Routine::promise_type& p = h.promise();
    // The awaitables read the clock through these pointers during the first step, so they must be
    // set before Resume.
    p.segmentNow = &now_[seg];
    p.segmentTick = &tickCount_[seg];
    entries.push_back(Entry{0, 0, h, index, State::Waiting});
    ++running_;
    // Built before the first step, which may end the routine and raise the slot's generation; the
    // returned handle then correctly reads as not running.
    const RoutineHandle handle(this, index, s.generation);
    Resume(seg, s.position);
    return handle;
}

bool Scheduler::IsRunning(const RoutineHandle& h) const {
    if (h.scheduler_ != this || h.slot_ >= slots_.size()) return false;
    const Slot& s = slots_[h.slot_];
    return s.generation == h.generation_ && Running(s);
}

void Scheduler::Stop(const RoutineHandle& h) {
    if (IsRunning(h)) StopSlot(h.slot_);
}

void Scheduler::StopSlot(std::uint32_t index) {
    const Slot& s = slots_[index];
    if (!Running(s)) return;
    Entry& e = EntryOf(s);
    // Counted down here; the Stopping state tells Finish not to do it again.
    --running_;
    if (e.state == State::Executing) {
        e.state = State::Stopping;  // finishes its step, then Resume() ends it
        return;
    }
    e.state = State::Stopping;
    Finish(Index(s.segment), s.position);
}

void Scheduler::Finish(std::size_t seg, std::size_t position) {
    Entry& e = entries_[seg][position];
    const Routine::Handle h = e.handle;
    const std::uint32_t slot = e.slot;
    if (e.state != State::Stopping) --running_;
    e.state = State::Ended;
    e.handle = {};
    Slot& s = slots_[slot];
    s.live = false;
    s.tag.clear();
    s.owner = nullptr;
    // Outdates old handles: one holding generation 1 no longer matches once the slot is at 2, even
    // after another routine reuses it.
    ++s.generation;
    if (ticking_[seg] > 0) {
        compactNeeded_[seg] = true;
    } else if (position + 1 == entries_[seg].size()) {  // the newest: nothing moves
        entries_[seg].pop_back();
        freeSlots_.push_back(slot);
    } else {
        compactNeeded_[seg] = true;
        Compact(seg);
    }
    // Destroying the frame may run destructors that start or stop routines: do it last.
    if (h) h.destroy();
}

void Scheduler::Compact(std::size_t seg) {
    auto& entries = entries_[seg];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].state == State::Ended) {
            // The slot is freed only as its ended entry goes; freed sooner, it could be reused and
            // then released again here under a live routine.
            freeSlots_.push_back(entries[i].slot);
            continue;
        }
        if (kept != i) entries[kept] = entries[i];
        slots_[entries[kept].slot].position = static_cast<std::uint32_t>(kept);
        ++kept;
    }
    entries.resize(kept);
    compactNeeded_[seg] = false;
}

// Runs one step outside the tick loop, then finishes the routine or stores its next wake.
void Scheduler::Resume(std::size_t seg, std::size_t position) {
    Entry& before = entries_[seg][position];
    before.state = State::Executing;
    const Routine::Handle h = before.handle;
    const std::uint32_t slot = before.slot;
    Routine::ResumeStep(h);
    // The step may have grown the array, or (outside a tick) compacted it by stopping another.
    position = slots_[slot].position;
    Entry& e = entries_[seg][position];
    if (h.done() || e.state == State::Stopping) return Finish(seg, position);
    e.state = State::Waiting;
    e.wakeAt = h.promise().wakeAt;
    e.wakeTick = h.promise().wakeTick;
}

void Scheduler::Tick(Segment segment, double now) {
    const std::size_t seg = Index(segment);
    now_[seg] = now;
    const std::uint64_t tick = ++tickCount_[seg];
    const double due = now + kTimeEpsilon;
    ++ticking_[seg];
    // The fast path of Resume: while the segment ticks its array is never compacted, so an
    // entry keeps its index (the array may still grow, and move, during a step).
    auto& entries = entries_[seg];
    // Routines started during this tick land past n; their first step already ran in Start.
    const std::size_t n = entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries[i];
        // Both limits must pass: WaitSeconds{0.5f} at time 1.0 in tick 10 gives wakeAt 1.5 and
        // wakeTick 11. Executing entries are skipped too, so a nested tick cannot resume a running
        // step.
        if (e.state != State::Waiting || e.wakeTick > tick || e.wakeAt > due) continue;
        e.state = State::Executing;
        const Routine::Handle h = e.handle;
        Routine::ResumeStep(h);
        Entry& after = entries[i];
        if (h.done() || after.state == State::Stopping) {
            Finish(seg, i);
            continue;
        }
        after.state = State::Waiting;
        after.wakeAt = h.promise().wakeAt;
        after.wakeTick = h.promise().wakeTick;
    }
    // With nested ticks of one segment, only the outermost compacts.
    if (--ticking_[seg] == 0 && compactNeeded_[seg]) Compact(seg);
}

template <class Pred>
int Scheduler::StopWhere(Pred&& matches) {
    int n = 0;
    // By index, re-reading the size: a stopped routine's destructors may start others.
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (!Running(s) || !matches(s)) continue;
        StopSlot(i);
        ++n;
    }
    return n;
}

// An empty tag matches every untagged routine.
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
    // Null marks routines without an owner, so matching it would stop all of those.
    if (!owner) return 0;
    return StopWhere([&](const Slot& s) { return s.owner == owner; });
}

void Scheduler::StopAll() {
    StopWhere([](const Slot&) { return true; });
}

std::size_t Scheduler::RunningCount(std::string_view tag) const {
    std::size_t n = 0;
    for (const Slot& s : slots_)
        if (Running(s) && s.tag == tag) ++n;
    return n;
}

}  // namespace platform
