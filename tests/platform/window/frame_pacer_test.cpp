#include "platform/window/frame_pacer.h"

#include <gtest/gtest.h>

using platform::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacer, DeadlinesKeepTheCadenceAndABehindFrameStartsAnewWithoutBurst) {
    const FramePacer::Clock::time_point t0{};
    FramePacer pacer(t0);
    // Woken a little late: the next deadline stays on the cadence, so that frame is shorter.
    EXPECT_EQ(pacer.Next(16ms, t0 + 5ms), t0 + 16ms);
    EXPECT_EQ(pacer.Next(16ms, t0 + 17ms), t0 + 32ms);
    // A frame that ran past its deadline: the next one is due at once, and the cadence goes on
    // from there rather than running the missed frames back to back.
    EXPECT_EQ(pacer.Next(16ms, t0 + 70ms), t0 + 70ms);
    EXPECT_EQ(pacer.Next(16ms, t0 + 75ms), t0 + 86ms);
}

TEST(FramePacer, WaitEndsNoEarlierThanTheDeadline) {
    for (const auto ahead : {0us, 300us, 2500us}) {
        const auto due = FramePacer::Clock::now() + ahead;
        FramePacer::WaitUntil(due);
        EXPECT_GE(FramePacer::Clock::now(), due) << ahead.count() << " us ahead";
    }
}
