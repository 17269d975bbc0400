/*
 * Checks how a World runs its objects: the order of component callbacks, activation, deferred
 * destruction, lookups, routines, services and transform poses. Most tests build a small world,
 * advance it with Step (one frame) or Advance (a span of time cut into frames), and compare what
 * was recorded. Recorder components write their callbacks to a shared Trace, and Ticker and
 * Trigger start routines tied to their object. Physics steps of 0.02 s are taken from accumulated
 * frame time, so a frame of 1/60 s may hold none; several expected lists and counts depend on
 * that. Destroyed objects last until the end of the step, so references to them must not be used
 * after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/world.h"
#include "support/case_names.h"

using namespace platform;

namespace {

struct Trace {
    std::vector<std::string> calls;
};

// Logs each callback as "name.Callback", such as "r.Start". Several recorders can share one Trace,
// which then shows the order between objects as well as within one.
class Recorder : public Component {
  public:
    explicit Recorder(Trace& t, std::string name = "r") : trace_(t), name_(std::move(name)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

  private:
    void Log(const char* what) { trace_.calls.push_back(name_ + "." + what); }
    Trace& trace_;
    std::string name_;
};

// Shares no base with Component, so the tests can ask for a component by an interface alone.
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class Greeter : public Component, public IGreeter {
  public:
    std::string Greet() const override { return "hello"; }
};

// Counts before it waits: n is 1 after the start and 2 after the next Frame tick.
Routine Forever(int& n) {
    for (;;) {
        ++n;
        co_await NextTick{};
    }
}

// The running routine holds a reference to the ticks member, so it must be stopped before the
// component is freed. Starting it through the component ties it to the object's life.
class Ticker : public Component {
  public:
    int ticks = 0;
    RoutineHandle handle;
    void Begin() { handle = StartRoutine(Segment::Frame, Forever(ticks)); }
};

}  // namespace

TEST(Scene, LifecycleOrderThroughOneFrame) {
    Trace t;  // outlives the world, whose teardown still calls the recorders
    World world;
    GameObject& o = world.CreateObject("unit");
    o.AddComponent<Recorder>(t);
    EXPECT_EQ(t.calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    t.calls.clear();
    world.Step(0.02f);  // exactly one physics step, then the frame
    EXPECT_EQ(t.calls,
              (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    t.calls.clear();
    world.Destroy(o);
    EXPECT_TRUE(t.calls.empty()) << "destroy is deferred to the end of the step";
    // 0.01 s is short of a physics step, so no FixedUpdate is expected. The object still gets its
    // Update and LateUpdate in this step, and only then OnDisable and OnDestroy.
    world.Step(0.01f);
    EXPECT_EQ(t.calls,
              (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST(Scene, InstantiateRunsBuilderBeforeAwakeAndPlacesUnderParent) {
    Trace t;  // outlives the world, whose teardown still calls the recorders
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    ObjectTemplate tmpl{
        "minion", [&](GameObject& o) {
            t.calls.push_back("build");
            o.AddComponent<Recorder>(t);
            world.CreateObject("child", &o.transform()).AddComponent<Recorder>(t, "c");
        }};
    // Position and rotation are given in world space even with a parent: the object ends up at (1,
    // 2, 3) although its parent stands at x = 10, which makes its local x -9. A yaw of 90 degrees
    // turns forward from +z to +x.
    GameObject& o = world.Instantiate(tmpl, {1, 2, 3}, YawRotation(90), &parent.transform());
    EXPECT_EQ(t.calls, (std::vector<std::string>{"build", "r.Awake", "r.OnEnable", "c.Awake",
                                                 "c.OnEnable"}));
    EXPECT_EQ(o.Name(), "minion");
    EXPECT_EQ(o.transform().Parent(), &parent.transform());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(o.transform().Position(), glm::vec3(1, 2, 3), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(o.transform().Forward(), glm::vec3(1, 0, 0), 1e-5f)));
}

TEST(Scene, DeactivatingStopsRoutinesButDisablingAComponentDoesNot) {
    World world;
    GameObject& o = world.CreateObject();
    Ticker& k = o.AddComponent<Ticker>();
    k.Begin();
    k.SetEnabled(false);
    world.Step(1.0f / 60);
    EXPECT_TRUE(k.handle.IsRunning());
    // One count from Begin and one from the step, taken while the component was disabled.
    // SetActive(false) then stops the routine at once, and the count stays at 2.
    EXPECT_EQ(k.ticks, 2);
    o.SetActive(false);
    EXPECT_FALSE(k.handle.IsRunning());
    world.Step(1.0f / 60);
    EXPECT_EQ(k.ticks, 2);
}

TEST(Scene, DisableEnableCallsAndStartOnlyOnce) {
    Trace t;  // outlives the world, whose teardown still calls the recorders
    World world;
    GameObject& o = world.CreateObject();
    Recorder& r = o.AddComponent<Recorder>(t);
    r.SetEnabled(false);
    world.Step(1.0f / 60);  // no physics step yet; disabled: no Start, no Update
    r.SetEnabled(true);
    world.Step(1.0f / 60);
    o.SetActive(false);
    o.SetActive(true);
    world.Step(1.0f / 60);
    EXPECT_EQ(std::count(t.calls.begin(), t.calls.end(), "r.Start"), 1);
    EXPECT_EQ(std::count(t.calls.begin(), t.calls.end(), "r.Awake"), 1);
    // Enabled three times: when added, by SetEnabled(true) and by SetActive(true). The two
    // OnDisable calls come from SetEnabled(false) and SetActive(false). Start and Awake are not
    // repeated by any of these.
    EXPECT_EQ(std::count(t.calls.begin(), t.calls.end(), "r.OnEnable"), 3);
    EXPECT_EQ(std::count(t.calls.begin(), t.calls.end(), "r.OnDisable"), 2);
}

TEST(Scene, ChildrenFollowParentActivation) {
    Trace t;  // outlives the world, whose teardown still calls the recorders
    World world;
    GameObject& parent = world.CreateObject("p");
    GameObject& child = world.CreateObject("c", &parent.transform());
    child.AddComponent<Recorder>(t, "c");
    parent.SetActive(false);
    // The child's own flag stays true; only the combined state follows the parent. That is why
    // activating the parent again brings the child back, and both callbacks come within the call,
    // with no step between.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(t.calls.back(), "c.OnDisable");
    parent.SetActive(true);
    EXPECT_EQ(t.calls.back(), "c.OnEnable");
}

TEST(Scene, GetComponentFindsInterfacesAndSearchesHierarchy) {
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root.transform());
    child.AddComponent<Greeter>();
    // GetComponent looks at the object itself only, so the child's Greeter is found from the root
    // just by the search through children.
    EXPECT_EQ(root.GetComponent<IGreeter>(), nullptr);
    ASSERT_NE(root.GetComponentInChildren<IGreeter>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<IGreeter>()->Greet(), "hello");
    GameObject& grandchild = world.CreateObject("gc", &child.transform());
    EXPECT_EQ(grandchild.GetComponentInParent<Greeter>(), child.GetComponent<Greeter>());
}

TEST(Scene, RefsReadNullAfterDestroyThroughInterfaces) {
    World world;
    GameObject& o = world.CreateObject();
    Greeter& g = o.AddComponent<Greeter>();
    Ref<IGreeter> viaInterface(&g);
    Ref<GameObject> object(&o);
    Ref<Component> asComponent(&g);
    // The two refs point to different base parts of one Greeter, whose addresses may differ, so
    // equality has to mean the same component and not the same raw pointer.
    EXPECT_TRUE(viaInterface == asComponent);
    world.Destroy(o);
    EXPECT_TRUE(viaInterface) << "still there until the end of the step";
    world.Step(1.0f / 60);
    EXPECT_FALSE(viaInterface);
    EXPECT_FALSE(object);
    EXPECT_EQ(asComponent.Get(), nullptr);
}

TEST(Scene, DestroyingAParentDestroysChildren) {
    World world;
    GameObject& p = world.CreateObject("p");
    GameObject& c = world.CreateObject("c", &p.transform());
    Ref<GameObject> child(&c);
    world.Destroy(p);
    world.Step(1.0f / 60);
    EXPECT_FALSE(child);
    EXPECT_TRUE(world.Objects().empty());
}

TEST(Scene, FindByTagAndNameSkipsInactive) {
    World world;
    GameObject& a = world.CreateObject("a");
    a.SetTag("Player");
    GameObject& b = world.CreateObject("b");
    b.SetTag("Player");
    // a was created first and has the same tag, so it would be a candidate for the first match if
    // inactive objects were not left out.
    a.SetActive(false);
    EXPECT_EQ(world.FindWithTag("Player"), &b);
    EXPECT_EQ(world.FindObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(world.Find("a"), nullptr);
    EXPECT_EQ(world.Find("b"), &b);
}

TEST(Scene, DelayedCallRunsOnceAfterDelay) {
    World world;
    GameObject& o = world.CreateObject();
    Greeter& g = o.AddComponent<Greeter>();
    int calls = 0;
    g.Invoke([&] { ++calls; }, 0.5f);
    // Stops just short of the 0.5 s delay. The next stretch reaches 0.54 s and makes the call; the
    // last one runs a further second to show that it does not repeat.
    world.Advance(0.49, 0.01f);
    EXPECT_EQ(calls, 0);
    world.Advance(0.05, 0.01f);
    EXPECT_EQ(calls, 1);
    world.Advance(1.0, 0.01f);
    EXPECT_EQ(calls, 1);
}

TEST(Scene, DestroyedAfterDelay) {
    World world;
    // Held as a Ref because a plain reference would dangle once the delay is over: the object is
    // there at 0.9 s and gone by 1.1 s.
    Ref<GameObject> o(&world.CreateObject());
    world.Destroy(*o, 1.0f);
    world.Advance(0.9, 0.01f);
    EXPECT_TRUE(o);
    world.Advance(0.2, 0.01f);
    EXPECT_FALSE(o);
}

TEST(Scene, FixedStepsFollowAccumulatedFrameTime) {
    World world;
    world.Advance(1.0, 1.0f / 60);
    EXPECT_EQ(world.Time().frameCount, 60u);
    // 1 s of frames divided into physics steps of 0.02 s gives 50, whatever the frame length. Time
    // is compared with a tolerance since it is summed from 60 rounded deltas.
    EXPECT_EQ(world.Time().physicsStepCount, 50u);
    EXPECT_NEAR(world.Time().time, 1.0, 1e-5);
}

TEST(Scene, TransformHierarchyKeepsWorldPoseOnReparent) {
    World world;
    GameObject& p = world.CreateObject("p");
    p.transform().SetPositionAndRotation({5, 0, 0}, YawRotation(180));
    GameObject& c = world.CreateObject("c");
    c.transform().SetPosition({6, 0, 0});
    // The parent at x = 5 is turned by 180 degrees, so the child's world offset of +1 becomes a
    // local x of -1. Moving the parent to the origin turns that back into a world x of +1.
    c.transform().SetParent(&p.transform());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(c.transform().Position(), glm::vec3(6, 0, 0), 1e-5f)));
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(c.transform().LocalPosition(), glm::vec3(-1, 0, 0), 1e-5f)));
    p.transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(c.transform().Position(), glm::vec3(1, 0, 0), 1e-5f)));
}

TEST(Scene, StateHashIsStableAndSeesMovement) {
    // Each run builds a fresh world, so equal hashes also show that nothing particular to one
    // world, such as a memory address, enters the hash.
    auto run = [](float dx) {
        World world;
        world.CreateObject("a").transform().SetPosition({dx, 0, 0});
        world.Advance(1.0);
        return world.StateHash();
    };
    EXPECT_EQ(run(1), run(1));
    EXPECT_NE(run(1), run(2));
}

namespace {
// Writes its own order value when its frame comes, so the trace reads as the sequence in which
// services ran. Lower values run earlier.
struct Late : WorldService {
    int order;
    std::vector<int>* trace;
    Late(int o, std::vector<int>* t) : order(o), trace(t) {}
    int Order() const override { return order; }
    void Frame(World&, float) override { trace->push_back(order); }
};
struct Spawner : WorldService {
    std::vector<int>* trace;
    explicit Spawner(std::vector<int>* t) : trace(t) {}
    int Order() const override { return 5; }
    void Frame(World& w, float) override {
        trace->push_back(5);
        // Adds to the service list while that list is being walked. The check keeps it to one
        // addition, since this runs every frame.
        if (!w.GetService<Late>()) w.AddService<Late>(1, trace);  // runs first from the next frame
    }
};
}  // namespace

TEST(Scene, ServiceAddedDuringAServicePassRunsInOrderFromTheNextFrame) {
    std::vector<int> trace;
    World world;
    world.AddService<Spawner>(&trace);
    world.Step(0.001f);
    world.Step(0.001f);
    // Frame 1 gives 5 alone, though Late was added during it. Frame 2 gives 1 and then 5: the new
    // service is sorted ahead of the one that added it.
    EXPECT_EQ(trace, (std::vector<int>{5, 1, 5}));
}

TEST(Scene, DestroyingAnObjectStopsItsComponentsRoutines) {
    World world;
    GameObject& o = world.CreateObject();
    Ticker& k = o.AddComponent<Ticker>();
    k.Begin();
    // A copy, because k and the handle inside it are destroyed in the step below.
    const RoutineHandle handle = k.handle;
    world.Destroy(o);
    world.Step(1.0f / 60);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

namespace {

// A component brought to life in the middle of a frame pass gets its Start before any update.
using vyr_test::PrintTo;

// The first three are component callbacks; the other three are routines resumed in the Physics,
// Frame and Late segments.
enum class Pass { FixedUpdate, Update, LateUpdate, PhysicsRoutine, FrameRoutine, LateRoutine };
enum class Way { AddedToLiveObject, ObjectActivated, EnabledForTheFirstTime };

struct LifeCase {
    Pass pass;
    Way way;
    std::string name;
};

// Waits once before acting, so that act runs in the segment's own tick and not inside the Start
// that launches the routine. act is taken by value and lives in the coroutine frame.
Routine OnNextTick(std::function<void()> act) {
    co_await NextTick{};
    act();
}

/// Runs `act` once, at its first visit of `pass`.
class Trigger : public Component {
  public:
    Trigger(Pass pass, std::function<void()> act) : pass_(pass), act_(std::move(act)) {}

  protected:
    // At most one of these matches. For the three callback passes none does, and Visit does the
    // work instead.
    void Start() override {
        if (pass_ == Pass::PhysicsRoutine) StartRoutine(Segment::Physics, OnNextTick(Once()));
        if (pass_ == Pass::FrameRoutine) StartRoutine(Segment::Frame, OnNextTick(Once()));
        if (pass_ == Pass::LateRoutine) StartRoutine(Segment::Late, OnNextTick(Once()));
    }
    void FixedUpdate() override { Visit(Pass::FixedUpdate); }
    void Update() override { Visit(Pass::Update); }
    void LateUpdate() override { Visit(Pass::LateUpdate); }

  private:
    // Both paths go through this guard. done_ is set before act_ runs, so later visits, or one
    // caused by act_ itself, do nothing. The closure keeps a pointer to this component, which must
    // therefore outlive it.
    std::function<void()> Once() {
        return [this] {
            if (std::exchange(done_, true)) return;
            act_();
        };
    }
    void Visit(Pass p) {
        if (p == pass_) Once()();
    }
    Pass pass_;
    std::function<void()> act_;
    bool done_ = false;
};

class ComingToLife : public ::testing::TestWithParam<LifeCase> {};

// One object changes another in the middle of a pass: `first` carries the Trigger and `second` the
// Recorder that comes to life. Since `second` is visited later in the same pass, it could be
// reached by an update before it had its Start; the test demands exactly one Start, ahead of the
// first call of each update kind.
TEST_P(ComingToLife, StartComesBeforeTheFirstUpdateOfAnyKind) {
    Trace t;  // outlives the world, which records OnDisable and OnDestroy as it goes
    World world;
    GameObject& first = world.CreateObject("first");
    GameObject& second = world.CreateObject("second");  // visited after `first` in every pass
    std::function<void()> act;
    switch (GetParam().way) {
        case Way::AddedToLiveObject:
            act = [&] { second.AddComponent<Recorder>(t); };
            break;
        case Way::ObjectActivated:
            // Switched off before the recorder is added, so the component joins an inactive object
            // and first becomes live when act runs.
            second.SetActive(false);
            second.AddComponent<Recorder>(t);
            act = [&] { second.SetActive(true); };
            break;
        case Way::EnabledForTheFirstTime: {
            Recorder& r = second.AddComponent<Recorder>(t);
            // No step has run yet, so the recorder is disabled before it could get its Start.
            r.SetEnabled(false);
            // The capture refers to the component itself, which lives on in the world after the
            // local name r has gone out of scope.
            act = [&r] { r.SetEnabled(true); };
            break;
        }
    }
    // Added after the switch because the trigger takes its own copy of act, which must be filled
    // by then.
    first.AddComponent<Trigger>(GetParam().pass, act);
    // Long enough for the trigger to start, for a routine to reach its second step, and for the
    // recorder to get every kind of update afterwards.
    world.Advance(0.2);

    // Gives the index of the first such call, or the size of the list when it was never made.
    const auto at = [&](const std::string& call) {
        return std::find(t.calls.begin(), t.calls.end(), call) - t.calls.begin();
    };
    ASSERT_EQ(std::count(t.calls.begin(), t.calls.end(), "r.Start"), 1);
    for (const char* update : {"r.FixedUpdate", "r.Update", "r.LateUpdate"}) {
        // Must come before the order check: a missing update yields the list's size, which is
        // greater than any index, so "Start before update" would pass without the update having
        // run.
        ASSERT_LT(at(update), static_cast<std::ptrdiff_t>(t.calls.size())) << update;
        EXPECT_LT(at("r.Start"), at(update)) << update;
    }
}

std::string PassName(Pass p) {
    switch (p) {
        case Pass::FixedUpdate:
            return "FixedUpdate";
        case Pass::Update:
            return "Update";
        case Pass::LateUpdate:
            return "LateUpdate";
        case Pass::PhysicsRoutine:
            return "PhysicsRoutine";
        case Pass::FrameRoutine:
            return "FrameRoutine";
        case Pass::LateRoutine:
            return "LateRoutine";
    }
    // Reached only by a value outside the enum. With no default label in the switch, compilers can
    // warn when a new enumerator is not handled.
    return "Unknown";
}

// The first text differs slightly from its enumerator; the text is what goes into the case names.
std::string WayName(Way w) {
    switch (w) {
        case Way::AddedToLiveObject:
            return "AddedToALiveObject";
        case Way::ObjectActivated:
            return "ObjectActivated";
        case Way::EnabledForTheFirstTime:
            return "EnabledForTheFirstTime";
    }
    return "Unknown";
}

// Crosses 6 passes with 3 ways into 18 cases. The names, such as
// "ObjectActivatedDuringLateUpdate", are joined without spaces or signs because GoogleTest accepts
// only letters, digits and underscores, and they must be unique.
std::vector<LifeCase> AllLifeCases() {
    std::vector<LifeCase> cases;
    for (Pass p : {Pass::FixedUpdate, Pass::Update, Pass::LateUpdate, Pass::PhysicsRoutine,
                   Pass::FrameRoutine, Pass::LateRoutine})
        for (Way w : {Way::AddedToLiveObject, Way::ObjectActivated, Way::EnabledForTheFirstTime})
            cases.push_back({p, w, WayName(w) + "During" + PassName(p)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(DuringEachPass, ComingToLife, ::testing::ValuesIn(AllLifeCases()),
                         vyr_test::CaseName<LifeCase>);

}  // namespace

namespace {
// Overrides no callback at all, which is what the test of the pass lists needs: a component with
// nothing to visit.
class OnlyStart : public Component {};
class Second : public Component {};
}  // namespace

TEST(Scene, LookupsFollowComponentsAddedAndDestroyed) {
    World world;
    GameObject& o = world.CreateObject();
    EXPECT_EQ(o.GetComponent<IGreeter>(), nullptr);  // remembered as absent ...
    Greeter& g = o.AddComponent<Greeter>();
    EXPECT_EQ(o.GetComponent<IGreeter>(), &g);  // ... until the list changes
    Greeter& g2 = o.AddComponent<Greeter>();
    // With two of a type on one object the one added first is found, even though the list has just
    // changed.
    EXPECT_EQ(o.GetComponent<Greeter>(), &g);
    // Destroys the component alone. After the step the lookup must neither return the freed g nor
    // report nothing, but move on to g2.
    world.Destroy(g);
    world.Step(1.0f / 60);
    EXPECT_EQ(o.GetComponent<IGreeter>(), &g2);
    EXPECT_EQ(o.GetComponent<Second>(), nullptr);
}

TEST(Scene, PassesVisitOnlyTheComponentsThatOverrideThem) {
    Trace t;
    World world;
    for (int i = 0; i < 3; ++i) world.CreateObject().AddComponent<OnlyStart>();
    world.CreateObject().AddComponent<Recorder>(t);
    world.Step(1.0f / 60);  // the first visits find out who overrides what
    // The second step is needed for FixedUpdate: one frame of 1/60 s is short of a physics step,
    // two together make 0.033 s and give one.
    world.Step(1.0f / 60);
    // Of the four components only the Recorder overrides these callbacks, so each list must have
    // shrunk to one entry.
    for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(world.CallbackListSize(pass), 1u) << pass;
    EXPECT_EQ(std::count(t.calls.begin(), t.calls.end(), "r.Update"), 2);
}

namespace {
/// On its first Update, disables and re-enables `other` (started already).
class Toggler : public Component {
  public:
    // Null until a test sets it, so updates before that only count.
    Component* other = nullptr;
    int updates = 0;

  protected:
    void Update() override {
        ++updates;
        if (!other) return;
        other->SetEnabled(false);
        other->SetEnabled(true);
        // Cleared so that the toggle happens in one step only.
        other = nullptr;
    }
};

using vyr_test::PrintTo;

struct ToggleCase {
    const char* name;
    bool otherFirst;    // the toggled component's object comes before the toggler's
    int updatesInStep;  // the toggled component's Updates in the step of the toggle
};
class ReEnabledInAPass : public ::testing::TestWithParam<ToggleCase> {};

// Toggles a component while the Update pass is being walked, with its place once before and once
// after the toggler's. Placed earlier, it has had its Update and must not get a second one; placed
// later, it must still get the one that is due. Both cases therefore expect 1.
TEST_P(ReEnabledInAPass, IsVisitedOnlyWhenItsTurnIsStillToCome) {
    Trace t;
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    Recorder& r = (GetParam().otherFirst ? a : b).AddComponent<Recorder>(t);
    Toggler& toggler = (GetParam().otherFirst ? b : a).AddComponent<Toggler>();
    // Lets both components start first, so the toggle meets a running component and not one still
    // waiting for its Start.
    world.Step(1.0f / 60);
    toggler.other = &r;
    t.calls.clear();
    world.Step(1.0f / 60);
    EXPECT_EQ(std::count(t.calls.begin(), t.calls.end(), "r.Update"), GetParam().updatesInStep);
    EXPECT_EQ(std::count(t.calls.begin(), t.calls.end(), "r.LateUpdate"), 1);
    EXPECT_EQ(toggler.updates, 2);  // once per step: the walk does not see it twice
}

INSTANTIATE_TEST_SUITE_P(Scene, ReEnabledInAPass,
                         ::testing::Values(ToggleCase{"Earlier", true, 1},
                                           ToggleCase{"Later", false, 1}),
                         vyr_test::CaseName<ToggleCase>);
}  // namespace

// Follows one leaf, whose pose is kept after a read, through changes at each level above it. A
// change that failed to mark the leaf's kept pose as stale would show up as the previous position.
TEST(Scene, WorldPosesFollowEveryChangeUpTheHierarchy) {
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root.transform());
    GameObject& leaf = world.CreateObject("leaf", &child.transform());
    leaf.transform().SetLocalPosition({0, 0, 1});
    const auto leafAt = [&] { return leaf.transform().Position(); };
    const auto near = [](glm::vec3 a, glm::vec3 b) {
        return glm::all(glm::epsilonEqual(a, b, 1e-5f));
    };
    EXPECT_TRUE(near(leafAt(), {0, 0, 1}));  // read once: kept from now on
    root.transform().SetPosition({10, 0, 0});
    EXPECT_TRUE(near(leafAt(), {10, 0, 1}));
    child.transform().SetLocalRotation(YawRotation(90));
    // The parent's turn of 90 degrees carries the leaf's local +z offset over to +x: 10 + 1 = 11.
    EXPECT_TRUE(near(leafAt(), {11, 0, 0}));
    EXPECT_TRUE(near(leaf.transform().Forward(), {1, 0, 0}));
    root.transform().SetLocalScale({2, 2, 2});
    // The root's scale doubles the offset from 1 to 2 and leaves the root's own position at 10.
    EXPECT_TRUE(near(leafAt(), {12, 0, 0}));
    // Also moves the leaf out from under child, which is destroyed below and would take its
    // children with it.
    leaf.transform().SetParent(&root.transform());  // keeps its world pose
    EXPECT_TRUE(near(leafAt(), {12, 0, 0}));
    root.transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(near(leafAt(), {2, 0, 0}));
    world.Destroy(child);
    world.Step(1.0f / 60);
    // Under the root, scaled by 2, the leaf's local x is 1 for a world x of 2. Passing false keeps
    // the local value, so the leaf jumps to x = 1 instead of staying in place.
    leaf.transform().SetParent(nullptr, false);  // its local pose is now its world pose
    EXPECT_TRUE(near(leafAt(), leaf.transform().LocalPosition()));
}

// Readers that keep a copy of a pose (the collision world) re-read it only when the change
// clock says it may differ: every change up the hierarchy must say so, reads and unrelated
// changes must not.
TEST(Scene, PoseChangeClockSeesEveryChangeUpTheHierarchy) {
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root.transform());
    GameObject& leaf = world.CreateObject("leaf", &child.transform());
    GameObject& other = world.CreateObject("other");
    Transform& t = leaf.transform();
    std::uint64_t readAt = 0;
    // Plays a reader that keeps a copy: it notes the clock and then reads the pose, so whatever
    // changes afterwards must carry a later stamp.
    const auto read = [&] {
        readAt = world.PoseClock();
        (void)t.Position();
    };
    // Strictly greater, so a change stamped at the noted clock value counts as already read.
    const auto changedSinceRead = [&] { return t.PoseChangedAt() > readAt; };

    read();
    EXPECT_FALSE(changedSinceRead());
    (void)t.Rotation();
    (void)child.transform().LocalToWorld();
    // Only the leaf's own stamp matters here; a move outside its line of ancestors must leave it
    // as it was.
    other.transform().SetPosition({5, 0, 0});
    EXPECT_FALSE(changedSinceRead()) << "reads and other objects' moves";

    root.transform().SetPosition({1, 0, 0});
    EXPECT_TRUE(changedSinceRead()) << "a grandparent moved";
    read();
    root.transform().SetPosition({2, 0, 0});  // the ancestors are still stale from before
    EXPECT_TRUE(changedSinceRead()) << "a grandparent moved again before anything read it";
    read();
    child.transform().SetLocalRotation(YawRotation(30));
    EXPECT_TRUE(changedSinceRead()) << "the parent turned";
    read();
    root.transform().SetLocalScale({2, 2, 2});
    EXPECT_TRUE(changedSinceRead()) << "a grandparent grew";
    read();
    // This form of SetParent keeps the world pose, yet it has to count as a change: the stamp says
    // that a pose may differ, not that it does.
    t.SetParent(&other.transform());
    EXPECT_TRUE(changedSinceRead()) << "new parent";
    read();
    t.SetParent(nullptr, false);
    EXPECT_TRUE(changedSinceRead()) << "no parent any more";
}
