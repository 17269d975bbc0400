/*
 * Feeds a frame history known durations and checks its summary by hand-computed values: an empty
 * history counts zero frames, and the 99th percentile is a ranked sample that shifts as frames are
 * added.
 */
#include "platform/window/frame_timings.h"

#include <gtest/gtest.h>

using platform::FrameHistory;

TEST(FrameHistory, SummaryHoldsMeanNinetyNinthPercentileAndWorst) {
    FrameHistory h;
    EXPECT_EQ(h.Summarize().count, 0u);
    for (int i = 0; i < 197; ++i) h.Add(0.010);
    for (double slow : {0.050, 0.030, 0.040}) h.Add(slow);  // 3 in 200: p99 is the 198th
    const FrameHistory::Summary s = h.Summarize();
    EXPECT_EQ(s.count, 200u);
    EXPECT_NEAR(s.mean, (197 * 0.010 + 0.120) / 200, 1e-6);
    EXPECT_NEAR(s.p99, 0.030, 1e-6);
    EXPECT_NEAR(s.worst, 0.050, 1e-6);
    h.Add(0.060);  // 201 frames: the rank moves up by one
    EXPECT_NEAR(h.Summarize().p99, 0.040, 1e-6);
}
