// Paces a loop that the display does not (no vsync): frames are due on a steady cadence of
// absolute deadlines, so a late wake-up shortens the next wait instead of stretching every frame
// by it.
#pragma once

#include <chrono>
#include <thread>

namespace platform {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    /// A sleep wakes up late by the scheduler's slack (tens of microseconds, more on a busy
    /// machine): the wait sleeps until this long before the deadline and yields the rest.
    static constexpr Clock::duration kSpinMargin = std::chrono::milliseconds(1);

    explicit FramePacer(Clock::time_point start) : due_(start) {}

    /// The deadline of the next frame: one period after the last one's; when that has already
    /// passed at `now` (the frame ran long), now: behind, there is no burst to catch up.
    Clock::time_point Next(Clock::duration period, Clock::time_point now) {
        due_ += period;
        if (due_ < now) due_ = now;
        return due_;
    }

    /// Waits until `due` on the clock itself.
    static void WaitUntil(Clock::time_point due) {
        if (due - Clock::now() > kSpinMargin) std::this_thread::sleep_until(due - kSpinMargin);
        while (Clock::now() < due) std::this_thread::yield();
    }

  private:
    Clock::time_point due_;
};

}  // namespace platform
