// Routines: C++20 coroutines resumed by the Scheduler in one of three segments.
//
//   platform::Routine Blink(Light& l) {
//       for (;;) { l.Toggle(); co_await platform::WaitSeconds{0.5f}; }
//   }
//
// A routine's first step runs inside Scheduler::Start. `co_await WaitSeconds{s}` resumes
// on the first tick of the routine's segment at or after now + s; `co_await NextTick{}`
// resumes on the next tick of the segment.
//
// A routine may `co_await` another routine (a sub-routine): its first step runs at once, inside
// the caller's step; its waits are the caller's (the scheduler resumes the innermost routine);
// the caller goes on in the very step the sub-routine ends. Stopping the caller destroys the
// sub-routine's frame with its own, so the scopes of both end.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

enum class Segment : std::uint8_t { Frame = 0, Physics = 1, Late = 2 };

class Routine {
  public:
    struct promise_type {
        // Set by the scheduler at Start: the clock and tick count of the routine's segment.
        const double* segmentNow = nullptr;
        const std::uint64_t* segmentTick = nullptr;
        // Written by the awaitables into the outermost routine's promise; the scheduler reads
        // them once the step returns.
        double wakeAt = 0;
        std::uint64_t wakeTick = 0;
        // The outermost routine's promise (this one unless awaited as a sub-routine).
        promise_type* root = this;
        // Outermost only: the innermost routine awaiting, which the next step resumes (null:
        // this one).
        std::coroutine_handle<promise_type> active;
        // A sub-routine's caller, resumed when it ends.
        std::coroutine_handle<promise_type> caller;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> h) const noexcept {
                promise_type& p = h.promise();
                if (!p.caller) return std::noop_coroutine();  // the scheduler sees it done
                p.root->active = p.caller;
                return p.caller;
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    /// Resumes the innermost routine of the one the scheduler holds.
    static void ResumeStep(Handle outermost) {
        const Handle active = outermost.promise().active;
        (active ? active : outermost).resume();
    }

    /// Awaiting a routine runs it as a sub-routine (the awaited object keeps its frame).
    struct SubRoutineAwaiter {
        Handle sub;
        bool await_ready() const noexcept { return !sub; }
        Handle await_suspend(Handle callerHandle) const noexcept {
            promise_type& c = callerHandle.promise();
            promise_type& p = sub.promise();
            p.root = c.root;
            p.segmentNow = c.segmentNow;
            p.segmentTick = c.segmentTick;
            p.caller = callerHandle;
            c.root->active = sub;
            return sub;
        }
        void await_resume() const noexcept {}
    };
    SubRoutineAwaiter operator co_await() && noexcept { return {handle_}; }

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

/// Suspends for `seconds` of the routine's segment clock (0 or less: the next tick).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        Routine::promise_type& p = *h.promise().root;
        p.wakeAt = seconds > 0.0f ? *p.segmentNow + static_cast<double>(seconds) : 0.0;
        p.wakeTick = *p.segmentTick + 1;
    }
    void await_resume() const noexcept {}
};

/// Suspends until the next tick of the routine's segment.
struct NextTick {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        Routine::promise_type& p = *h.promise().root;
        p.wakeAt = 0;
        p.wakeTick = *p.segmentTick + 1;
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
