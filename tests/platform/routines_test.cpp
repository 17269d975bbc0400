/*
 * Drives a Scheduler by hand and checks when its coroutines run, wait, stop and end. Start runs a
 * routine up to its first co_await, and each Tick then resumes the due routines of one segment,
 * given the absolute time and not a delta. The small routines write to counters or string traces
 * owned by the test, so the order of steps can be compared as plain data. Those are held by
 * reference and are declared after the scheduler in places, so a routine must not touch them once
 * its test has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/routines/scheduler.h"
#include "platform/scene/world.h"

using namespace platform;

namespace {

// Counts before it waits, so the counter reads 1 as soon as Start returns and grows by one with
// each resume. It never ends by itself.
Routine CountTicks(int& counter, float wait) {
    for (;;) {
        ++counter;
        co_await WaitSeconds{wait};
    }
}

Routine StopSelfMidStep(RoutineHandle& self, std::vector<std::string>& trace) {
    co_await NextTick{};  // the handle is known from the second step on
    trace.push_back("before");
    self.Stop();
    trace.push_back("after stop, same step");
    co_await NextTick{};
    trace.push_back("resumed");
}

// The name is taken by value so that the coroutine frame owns it; a reference to the caller's
// temporary string would dangle from the second step on.
Routine Record(std::vector<std::string>& trace, std::string name) {
    trace.push_back(name + ":1");
    co_await NextTick{};
    trace.push_back(name + ":2");
    co_await NextTick{};
    trace.push_back(name + ":3");
}

}  // namespace

TEST(Scheduler, FirstStepRunsInsideStart) {
    Scheduler s;
    int n = 0;
    auto h = s.Start(Segment::Frame, CountTicks(n, 1.0f));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(h.IsRunning());
}

// The wait starts at time 0, so with 60 ticks a second the deadline of 1 s falls on frame 60. The
// second wait is counted from that resume and ends on frame 120.
TEST(Scheduler, WaitSecondsResumesOnFirstTickAtOrAfterDeadline) {
    Scheduler s;
    int n = 0;
    s.Start(Segment::Frame, CountTicks(n, 1.0f));
    double t = 0;
    std::vector<int> strikesAt;  // frame index at which the counter advanced
    for (int frame = 1; frame <= 150; ++frame) {
        t += 1.0 / 60.0;
        const int before = n;
        s.Tick(Segment::Frame, t);
        if (n != before) strikesAt.push_back(frame);
    }
    EXPECT_EQ(strikesAt, (std::vector<int>{60, 120}));
}

// Two Frame ticks carry "f" to its end while "p" stays at its first step; only a Physics tick
// moves it on.
TEST(Scheduler, SegmentsTickIndependently) {
    Scheduler s;
    std::vector<std::string> trace;
    s.Start(Segment::Physics, Record(trace, "p"));
    s.Start(Segment::Frame, Record(trace, "f"));
    s.Tick(Segment::Frame, 0.01);
    s.Tick(Segment::Frame, 0.02);
    EXPECT_EQ(trace, (std::vector<std::string>{"p:1", "f:1", "f:2", "f:3"}));
    s.Tick(Segment::Physics, 0.02);
    EXPECT_EQ(trace.back(), "p:2");
}

TEST(Scheduler, StoppedDuringOwnStepFinishesStepAndNeverResumes) {
    Scheduler s;
    std::vector<std::string> trace;
    RoutineHandle h;
    // The routine holds a reference to h, which is assigned only when Start returns. Its first
    // step must therefore not use the handle.
    h = s.Start(Segment::Frame, StopSelfMidStep(h, trace));
    EXPECT_TRUE(h.IsRunning());
    s.Tick(Segment::Frame, 0.05);
    EXPECT_FALSE(h.IsRunning());
    for (int i = 1; i < 5; ++i) s.Tick(Segment::Frame, i * 0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after stop, same step"}));
}

TEST(Scheduler, StopByTagAndLayer) {
    Scheduler s;
    int a = 0, b = 0, c = 0;
    auto ha = s.Start(Segment::Frame, CountTicks(a, 0), {"combat", 1});
    auto hb = s.Start(Segment::Frame, CountTicks(b, 0), {"combat", 2});
    auto hc = s.Start(Segment::Frame, CountTicks(c, 0), {"other", 1});
    EXPECT_EQ(s.RunningCount("combat"), 2u);
    // Both the layer and the tag must match: this takes a (layer 1, "combat") and leaves b (layer
    // 2) and c ("other"). The StopTag below then finds only b, hence 1 and not 2.
    EXPECT_EQ(s.StopLayerTag(1, "combat"), 1);
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_TRUE(hb.IsRunning());
    EXPECT_EQ(s.StopTag("combat"), 1);
    EXPECT_FALSE(hb.IsRunning());
    EXPECT_TRUE(hc.IsRunning());
    s.Tick(Segment::Frame, 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // One count from the step inside Start and one from the tick, as a wait of 0 is over by the
    // next tick. The stopped a and b keep their first count.
    EXPECT_EQ(c, 2);
}

TEST(Scheduler, HandleOfEndedRoutineStaysNotRunningAfterSlotReuse) {
    Scheduler s;
    std::vector<std::string> trace;
    auto first = s.Start(Segment::Frame, Record(trace, "a"));
    s.Tick(Segment::Frame, 1);
    // Record has three steps: one inside Start and one in each of these two ticks, so it ends here
    // without being stopped.
    s.Tick(Segment::Frame, 2);
    EXPECT_FALSE(first.IsRunning());
    int n = 0;
    auto second = s.Start(Segment::Frame, CountTicks(n, 1));
    EXPECT_TRUE(second.IsRunning());
    EXPECT_FALSE(first.IsRunning());
    first.Stop();  // must not stop the routine that reuses its slot
    EXPECT_TRUE(second.IsRunning());
}

namespace {
Routine StopThenWait(RoutineHandle& victim, int& steps) {
    victim.Stop();  // outside any tick: the victim's entry goes at once, before this one's
    ++steps;
    co_await NextTick{};
    ++steps;
    co_await NextTick{};
    ++steps;
}
}  // namespace

// The victim's entry leaves the list while the stopper is still inside Start, which shifts the
// places behind it. The stopper must still be resumed once per tick (steps 1, 2, 3), and the
// routine started after it must not be skipped or run twice (later is 2 after the first tick).
TEST(Scheduler, ARoutineStoppingAnEarlierOneInItsFirstStepKeepsItsOwnPlace) {
    Scheduler s;
    int victimTicks = 0, steps = 0, later = 0;
    RoutineHandle victim = s.Start(Segment::Frame, CountTicks(victimTicks, 0));
    const RoutineHandle stopper = s.Start(Segment::Frame, StopThenWait(victim, steps));
    const RoutineHandle after = s.Start(Segment::Frame, CountTicks(later, 0));
    EXPECT_FALSE(victim.IsRunning());
    EXPECT_EQ(steps, 1);
    s.Tick(Segment::Frame, 1);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(later, 2);
    s.Tick(Segment::Frame, 2);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(stopper.IsRunning());
    EXPECT_TRUE(after.IsRunning());
    EXPECT_EQ(s.RunningCount(), 1u);
    EXPECT_EQ(victimTicks, 1);
}

// --- sub-routines: a routine awaiting another runs it inside its own steps

namespace {

// Logs once on entry and once per tick, and ends in the same step as its last entry: with ticks =
// 2 it gives first, 1, 2 over the starting step and two ticks.
Routine Steps(std::vector<std::string>& trace, std::string name, int ticks) {
    trace.push_back(name + ":first");
    for (int i = 0; i < ticks; ++i) {
        co_await NextTick{};
        trace.push_back(name + ":" + std::to_string(i + 1));
    }
}

Routine Waits(std::vector<std::string>& trace, float seconds) {
    co_await WaitSeconds{seconds};
    trace.push_back("waited");
}

// Awaits `Steps` twice, one of them through a nested sub-routine.
Routine Caller(std::vector<std::string>& trace) {
    trace.push_back("caller:before");
    co_await Steps(trace, "a", 2);
    trace.push_back("caller:between");
    co_await [](std::vector<std::string>& t) -> Routine {
        co_await Steps(t, "inner", 1);
        t.push_back("outer:after inner");
    }(trace);
    trace.push_back("caller:after");
}

// Logs when it is destroyed, which makes visible the moment and the order in which the locals of a
// coroutine frame are ended.
struct Scope {
    std::vector<std::string>& trace;
    std::string name;
    ~Scope() { trace.push_back(name + " ended"); }
};

// The sub-routine loops forever, so both scopes can end only by the routine being stopped.
Routine HoldsScopes(std::vector<std::string>& trace) {
    const Scope outer{trace, "caller scope"};
    co_await [](std::vector<std::string>& t) -> Routine {
        const Scope inner{t, "sub scope"};
        for (;;) co_await NextTick{};
    }(trace);
    trace.push_back("never");
}

}  // namespace

TEST(SchedulerSubRoutines, RunInsideTheCallersStepsAndHandBackInTheStepTheyEnd) {
    Scheduler s;
    std::vector<std::string> trace;
    const RoutineHandle h = s.Start(Segment::Frame, Caller(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"caller:before", "a:first"}))
        << "a sub-routine's first step runs inside the caller's";
    std::vector<std::vector<std::string>> perTick;
    for (int tick = 1; tick <= 4; ++tick) {
        // The routines write to this same vector, so clearing it leaves just the entries of the
        // coming tick.
        trace.clear();
        s.Tick(Segment::Frame, tick / 60.0);
        perTick.push_back(trace);
    }
    // In tick 2 the first sub-routine ends, the caller goes on, and the nested one takes its first
    // step, all without waiting for another tick. Tick 3 unwinds two levels the same way.
    EXPECT_EQ(perTick, (std::vector<std::vector<std::string>>{
                           {"a:1"},
                           {"a:2", "caller:between", "inner:first"},
                           {"inner:1", "outer:after inner", "caller:after"},
                           {}}));
    EXPECT_FALSE(h.IsRunning());
}

TEST(SchedulerSubRoutines, WaitsAreTheCallersWaits) {
    Scheduler s;
    std::vector<std::string> trace;
    // The trace is a parameter and not a capture: the lambda object is gone after this statement,
    // while the coroutine keeps running and would reach its captures through it.
    s.Start(Segment::Frame, [](std::vector<std::string>& t) -> Routine {
        co_await Waits(t, 1.0f);
        t.push_back("caller");
    }(trace));
    int doneAt = 0;
    for (int frame = 1; frame <= 90 && !doneAt; ++frame) {
        s.Tick(Segment::Frame, frame / 60.0);
        if (!trace.empty()) doneAt = frame;
    }
    // 60 / 60.0 is exactly the 1 s deadline. The caller's own entry lands in the same tick, so
    // handing back costs no extra frame.
    EXPECT_EQ(doneAt, 60);
    EXPECT_EQ(trace, (std::vector<std::string>{"waited", "caller"}));
}

TEST(SchedulerSubRoutines, StoppingTheCallerEndsTheScopesOfBoth) {
    Scheduler s;
    std::vector<std::string> trace;
    const RoutineHandle h = s.Start(Segment::Frame, HoldsScopes(trace));
    s.Tick(Segment::Frame, 1 / 60.0);
    EXPECT_TRUE(trace.empty());
    h.Stop();
    // No tick is needed: stopped from outside its steps, the routine is torn down within Stop, the
    // inner frame before the one awaiting it.
    EXPECT_EQ(trace, (std::vector<std::string>{"sub scope ended", "caller scope ended"}));
    EXPECT_FALSE(h.IsRunning());
}
