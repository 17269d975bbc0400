// The routine scheduler: runs routines in three segments (frame, physics step, late frame).
//
// Routines are grouped by an optional string tag and an optional integer layer (a component's
// identity number), and may have an owner whose destruction or deactivation stops them.
// A routine stopped during its own step finishes that step and is never resumed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routines/routine.h"

namespace platform {

class Scheduler;

/// Refers to one started routine; stays valid (reads as not running) after it ends.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool IsRunning() const;
    /// Stops the routine if it is still running.
    void Stop() const;
    bool operator==(const RoutineHandle&) const = default;

  private:
    friend class Scheduler;
    RoutineHandle(Scheduler* s, std::uint32_t slot, std::uint32_t gen)
        : scheduler_(s), slot_(slot), generation_(gen) {}
    Scheduler* scheduler_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

struct RoutineOptions {
    std::string_view tag;         ///< empty: untagged
    std::int64_t layer = -1;      ///< -1: no layer
    const void* owner = nullptr;  ///< stopped together by StopOwnedBy(owner)
};

class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Starts `routine` in `segment`; its first step runs before this returns.
    RoutineHandle Start(Segment segment, Routine routine, const RoutineOptions& options = {});

    bool IsRunning(const RoutineHandle& h) const;
    void Stop(const RoutineHandle& h);
    /// Stops every routine with this tag; returns how many.
    int StopTag(std::string_view tag);
    /// Stops every routine of this layer with this tag; returns how many.
    int StopLayerTag(std::int64_t layer, std::string_view tag);
    int StopLayer(std::int64_t layer);
    int StopOwnedBy(const void* owner);
    void StopAll();

    /// Resumes the routines of `segment` that are due at segment time `now` (seconds).
    void Tick(Segment segment, double now);

    /// Current time of a segment's clock, as of its last tick (or of a Start before any tick).
    double Now(Segment segment) const { return now_[Index(segment)]; }
    void SetNow(Segment segment, double now) { now_[Index(segment)] = now; }

    std::size_t RunningCount() const { return running_; }
    std::size_t RunningCount(std::string_view tag) const;

  private:
    // The tick loop walks a dense array per segment (wake time, tick and one state byte next to
    // the coroutine handle); what only starting and stopping need lives apart, in the slots.
    enum class State : std::uint8_t {
        Waiting,    // suspended until its wake tick and time
        Executing,  // its step is on the call stack
        Stopping,   // stopped during its own step: it finishes that step and ends
        Ended,      // waits for the compaction after the segment's tick
    };
    struct Entry {
        double wakeAt = 0;
        std::uint64_t wakeTick = 0;  // resume at a tick number >= this
        Routine::Handle handle;
        std::uint32_t slot = 0;
        State state = State::Waiting;
    };
    struct Slot {
        std::string tag;
        std::int64_t layer = -1;
        const void* owner = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t position = 0;  // index of its entry in entries_[segment]
        Segment segment = Segment::Frame;
        bool live = false;  // started and not ended
    };
    static constexpr std::size_t Index(Segment s) { return static_cast<std::size_t>(s); }
    Entry& EntryOf(const Slot& s) { return entries_[Index(s.segment)][s.position]; }
    const Entry& EntryOf(const Slot& s) const { return entries_[Index(s.segment)][s.position]; }
    /// Started and neither ended nor stopped.
    bool Running(const Slot& s) const { return s.live && EntryOf(s).state != State::Stopping; }
    void Resume(std::size_t seg, std::size_t position);
    void Finish(std::size_t seg, std::size_t position);
    void StopSlot(std::uint32_t slot);
    void Compact(std::size_t seg);
    /// Stops every running routine whose slot `matches`; returns how many.
    template <class Pred>
    int StopWhere(Pred&& matches);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Entry> entries_[3];  // per segment, in start order
    double now_[3] = {0, 0, 0};
    std::uint64_t tickCount_[3] = {0, 0, 0};
    std::size_t running_ = 0;
    bool compactNeeded_[3] = {false, false, false};
    int ticking_[3] = {0, 0, 0};
};

}  // namespace platform
