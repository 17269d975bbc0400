// Costs of the platform's inner loop: routines, events, component lookup.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "platform/events/event.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/world.h"

namespace {

// Never finishes by itself: each resume adds one and suspends again. The coroutine keeps a
// reference to counter, which must therefore outlive the last tick.
platform::Routine EveryTick(long& counter) {
    for (;;) {
        ++counter;
        co_await platform::NextTick{};
    }
}

// With ticks 0.016 s apart the wait takes 62.5 million ticks to fall due, so these routines stay
// asleep while measured.
platform::Routine Sleeper() {
    for (;;) co_await platform::WaitSeconds{1e6f};
}

// One resume per iteration: one live routine ticking every tick.
void BM_RoutineResume(benchmark::State& state) {
    platform::Scheduler s;
    long counter = 0;
    s.Start(platform::Segment::Frame, EveryTick(counter));
    double t = 0;
    // Read after Start, so creating the routine is not part of allocs/resume.
    const std::size_t before = g_allocations;
    for (auto _ : state) s.Tick(platform::Segment::Frame, t += 0.016);
    state.counters["allocs/resume"] =
        benchmark::Counter(double(g_allocations - before) / double(state.iterations()));
}
BENCHMARK(BM_RoutineResume);

// 10 000 live routines all resumed each tick; time per tick and per resume.
void BM_TenThousandResumesPerTick(benchmark::State& state) {
    platform::Scheduler s;
    long counter = 0;
    for (int i = 0; i < 10000; ++i) s.Start(platform::Segment::Frame, EveryTick(counter));
    double t = 0;
    const std::size_t before = g_allocations;
    for (auto _ : state) s.Tick(platform::Segment::Frame, t += 0.016);
    // Each iteration counts as 10 000 items, which turns the tick time into a rate of resumes.
    state.SetItemsProcessed(state.iterations() * 10000);
    state.counters["allocs/tick"] =
        benchmark::Counter(double(g_allocations - before) / double(state.iterations()));
}
BENCHMARK(BM_TenThousandResumesPerTick)->Unit(benchmark::kMicrosecond);

// 10 000 routines waiting (not due): the cost of a tick that resumes none of them.
void BM_TenThousandWaitingPerTick(benchmark::State& state) {
    platform::Scheduler s;
    for (int i = 0; i < 10000; ++i) s.Start(platform::Segment::Frame, Sleeper());
    double t = 0;
    for (auto _ : state) s.Tick(platform::Segment::Frame, t += 0.016);
}
BENCHMARK(BM_TenThousandWaitingPerTick)->Unit(benchmark::kMicrosecond);

// Times creating a routine and tearing it down, with no tick in between. Since EveryTick never
// ends, Stop is what removes it; without it the scheduler would gain a live routine with each
// iteration.
void BM_RoutineStartAndFinish(benchmark::State& state) {
    platform::Scheduler s;
    long counter = 0;
    for (auto _ : state) {
        auto h = s.Start(platform::Segment::Frame, EveryTick(counter));
        s.Stop(h);
    }
}
BENCHMARK(BM_RoutineStartAndFinish);

// The argument is the number of handlers, 1 or 20. Their subscriptions are held in subs until the
// measuring is over.
void BM_EventRaise(benchmark::State& state) {
    platform::Event<int> e;
    std::vector<platform::Subscription> subs;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i)
        subs.push_back(e.Subscribe([&sum](int v) { sum += v; }));
    const std::size_t before = g_allocations;
    for (auto _ : state) e.Raise(1);
    // Makes the sum count as used, so the compiler cannot drop the handlers' additions.
    benchmark::DoNotOptimize(sum);
    state.counters["allocs/raise"] =
        benchmark::Counter(double(g_allocations - before) / double(state.iterations()));
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(20);

// Not derived from Component, so a lookup has to find it by interface and not by a component's own
// type.
struct ICapability {
    virtual ~ICapability() = default;
    virtual int Value() const = 0;
};
struct Filler : platform::Component {};
struct Capable : platform::Component, ICapability {
    int Value() const override { return 1; }
};

void BM_GetComponentInterface(benchmark::State& state) {
    platform::World world;
    platform::GameObject& o = world.CreateObject();
    for (int i = 0; i < 8; ++i) o.AddComponent<Filler>();  // a typical unit carries about this many
    // Added after the eight fillers, none of which implements the interface, so the object holds
    // components that do not match.
    o.AddComponent<Capable>();
    for (auto _ : state) benchmark::DoNotOptimize(o.GetComponent<ICapability>());
}
BENCHMARK(BM_GetComponentInterface);

}  // namespace

BENCHMARK_MAIN();
