/*
 * Checks how often a property setter raises its event and what the getter reads afterwards. A
 * table drives the test actor's boolean properties through the same five sets, and further tests
 * call the Props helpers directly or set properties from inside a listener. Listeners run inside
 * the setter call, so results are checked straight after a set. Subscriptions are held in local
 * variables while a test runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/props/Props.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using vyr_test::PrintTo;

// One boolean property of the test actor, driven through its interface.
struct BoolPropertyCase {
    // The part before the first underscore tells which raising rule the property is expected to
    // follow.
    std::string name;
    std::function<void(TestFighter&, bool)> set;
    std::function<bool(const TestFighter&)> get;
    std::function<platform::Subscription(TestFighter&, std::function<void()>)> listen;
    // Read against the starting value: a change-only property that starts false raises on steps 1,
    // 3 and 5, and one that starts true on steps 3 and 5.
    std::vector<bool> raisedPerStep;  // for the sets true, true, false, false, true
    std::vector<bool> valuePerStep;   // value read after each set
};

// `Owner`: the test actor or the shared properties class that declares the event.
template <class Owner, class... Args>
std::function<platform::Subscription(TestFighter&, std::function<void()>)> ListenTo(
    platform::Event<Args...>& (Owner::*event)()) {
    // Adapts an event with any argument list to a listener without arguments, because the table
    // counts raises and ignores values. The listener is captured by copy, so it stays valid after
    // this call returns.
    return [event](TestFighter& f, std::function<void()> fn) {
        return (f.*event)().Subscribe([fn](Args...) { fn(); });
    };
}

// Two rows differ from plain storage. The pulse property reads false after every set, since its
// flag is up only during the raise. HasAttacked ignores false altogether: steps 3 and 4 raise
// nothing and still read true.
std::vector<BoolPropertyCase> BoolPropertyCases() {
    using F = TestFighter;
    // Stands in for a property with no event to listen to: the empty subscription leaves the raise
    // count at 0.
    const auto none = [](F&, std::function<void()>) { return platform::Subscription(); };
    return {
        {"ChangeOnly_IsTargettable_StartsTrue",
         &F::SetIsTargettable,
         &F::IsTargettable,
         ListenTo(&F::OnIsTargettable),
         {false, false, true, false, true},
         {true, true, false, false, true}},
        {"ChangeOnly_IsInCombat",
         &F::SetIsInCombat,
         &F::IsInCombat,
         ListenTo(&F::OnCombatStateChanged),
         {true, false, true, false, true},
         {true, true, false, false, true}},
        {"ChangeOnly_IsStealth",
         &F::SetIsStealth,
         &F::IsStealth,
         ListenTo(&F::OnStealthChanged),
         {true, false, true, false, true},
         {true, true, false, false, true}},
        {"EverySet_IsInvulnerable",
         &F::SetIsInvulnerable,
         &F::IsInvulnerable,
         ListenTo(&F::OnInvulnerable),
         {true, true, true, true, true},
         {true, true, false, false, true}},
        {"EverySet_IsStun",
         &F::SetIsStun,
         &F::IsStun,
         ListenTo(&F::OnIsStun),
         {true, true, true, true, true},
         {true, true, false, false, true}},
        {"Pulse_IsLookingForTarget",
         &F::SetIsLookingForTarget,
         &F::IsLookingForTarget,
         ListenTo(&F::OnIsLookingForTarget),
         {true, true, false, false, true},
         {false, false, false, false, false}},
        {"EverySetTrueOnly_HasAttacked",
         &F::SetHasAttacked,
         &F::HasAttacked,
         ListenTo(&F::OnAttack),
         {true, true, false, false, true},
         {true, true, true, true, true}},
        {"Silent_IsDisplaceable",
         &F::SetIsDisplaceable,
         &F::IsDisplaceable,
         none,
         {false, false, false, false, false},
         {true, true, false, false, true}},
    };
}

// CoreWorldTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class BoolPropertyKinds : public CoreWorldTest,
                          public ::testing::WithParamInterface<BoolPropertyCase> {};

TEST_P(BoolPropertyKinds, RaisesAndStoresPerKind) {
    const BoolPropertyCase& c = GetParam();
    TestFighter& f = MakeFighter("unit");
    int raised = 0;
    auto sub = c.listen(f, [&] { ++raised; });
    const bool steps[] = {true, true, false, false, true};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // Comparing with the count before the set catches a setter that raises twice, as well as
        // one that stays silent.
        const int before = raised;
        c.set(f, steps[i]);
        EXPECT_EQ(raised - before, c.raisedPerStep[i] ? 1 : 0) << c.name << " step " << i;
        EXPECT_EQ(c.get(f), c.valuePerStep[i]) << c.name << " step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Core, BoolPropertyKinds, ::testing::ValuesIn(BoolPropertyCases()),
                         vyr_test::CaseName<BoolPropertyCase>);

// Setting 1 makes the first listener record 1 and then set 2. That nested raise reaches both
// listeners before the outer one goes on to the second, giving 1, 2, 2, 1. The last value heard is
// 1 while the field holds 2, so a listener that needs the current value must read the field.
TEST(Props, EventCarriesTheNewValueEvenIfAListenerChangesItAgain) {
    int field = 0;
    platform::Event<int> changed;
    std::vector<int> seen;
    auto first = changed.Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1) VYR::Props::ChangeOnly(field, 2, changed);
    });
    auto second = changed.Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_TRUE(VYR::Props::ChangeOnly(field, 1, changed));
    // Nested raise (2) runs inside the first listener; the outer raise still reports 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 1}));
    EXPECT_EQ(field, 2);
}

// An event's arguments need not match the field. The second ChangeOnly finds 3 already stored and
// raises nothing, so kda stays 1; EverySet stores 5 but sends the 0.5 it was given.
TEST(Props, ExplicitArgumentsReplaceTheNewValue) {
    std::int32_t counter = 0;
    platform::Event<> kdaChanged;
    platform::Event<float> normalized;
    int kda = 0;
    std::vector<float> ratios;
    auto a = kdaChanged.Subscribe([&] { ++kda; });
    auto b = normalized.Subscribe([&](float r) { ratios.push_back(r); });
    VYR::Props::ChangeOnly(counter, 3, kdaChanged);
    VYR::Props::ChangeOnly(counter, 3, kdaChanged);
    VYR::Props::EverySet(counter, 5, normalized, 0.5f);
    EXPECT_EQ(kda, 1);
    EXPECT_EQ(ratios, (std::vector<float>{0.5f}));
    EXPECT_EQ(counter, 5);
}

// Six steps give three events. The repeated a is dropped, destroying b raises nothing by itself,
// and setting null afterwards matches what the stored target already reads.
TEST_F(CoreWorldTest, ChangeOnlyComparesRefsByIdentityAndDestroyedTargetsReadNull) {
    TestFighter& attacker = MakeFighter("attacker");
    TestFighter& a = MakeFighter("a");
    TestFighter& b = MakeFighter("b");
    std::vector<std::string> targets;
    auto sub = attacker.OnTargetChange().Subscribe(
        [&](ITargettable* t) { targets.push_back(t ? t->ActorName() : "none"); });
    attacker.SetTargetInRange(&a);
    attacker.SetTargetInRange(&a);
    attacker.SetTargetInRange(&b);
    world.Destroy(b.gameObject());
    world.Step(0.02f);
    EXPECT_EQ(attacker.TargetInRange(), nullptr);
    attacker.SetTargetInRange(nullptr);  // equal to the stored (now null) target
    // Raises again although a was a target before, because the comparison is with the stored
    // target, which now reads null.
    attacker.SetTargetInRange(&a);
    EXPECT_EQ(targets, (std::vector<std::string>{"a", "b", "a"}));
}

// The two outer sets raise once each, because the flag has dropped again by the time the second
// arrives. The inner sets find it still up and are ignored; otherwise the listener would call
// itself without end.
TEST_F(CoreWorldTest, PulseReadsTrueOnlyWhileListenersRunAndIgnoresReentry) {
    TestFighter& f = MakeFighter("unit");
    std::vector<bool> seenInside;
    int raised = 0;
    auto sub = f.OnIsLookingForTarget().Subscribe([&] {
        ++raised;
        seenInside.push_back(f.IsLookingForTarget());
        f.SetIsLookingForTarget(true);  // already true: ignored, no recursion
    });
    f.SetIsLookingForTarget(true);
    f.SetIsLookingForTarget(true);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(seenInside, (std::vector<bool>{true, true}));
    EXPECT_FALSE(f.IsLookingForTarget());
}

// Clearing the flag inside the raise takes effect at once and raises nothing more, so the count
// stays 1.
TEST_F(CoreWorldTest, PulseListenerMayClearTheFlagItself) {
    TestFighter& f = MakeFighter("unit");
    int raised = 0;
    auto sub = f.OnIsLookingForTarget().Subscribe([&] {
        ++raised;
        f.SetIsLookingForTarget(false);
    });
    // Must be subscribed after the clearing listener: listeners run in subscription order, and
    // this one expects the flag to be down already.
    auto later = f.OnIsLookingForTarget().Subscribe([&] { EXPECT_FALSE(f.IsLookingForTarget()); });
    f.SetIsLookingForTarget(true);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(f.IsLookingForTarget());
}

TEST_F(CoreWorldTest, ChangeOnlyUnsignedAreaIndexCarriesTheNewIndex) {
    TestFighter& f = MakeFighter("unit");
    // The stealth rule as its controller will install it: a listener of the area change.
    auto stealth = f.OnNavigationLayerChanged().Subscribe(
        [&](std::uint32_t area) { f.SetIsStealth(area == MapArea::Bush); });
    std::vector<std::uint32_t> areas;
    std::vector<bool> stealthChanges;
    auto a = f.OnNavigationLayerChanged().Subscribe([&](std::uint32_t v) { areas.push_back(v); });
    auto s = f.OnStealthChanged().Subscribe([&](bool v) { stealthChanges.push_back(v); });
    // Four sets give three area events, as the second Bush is a repeat. Road sets stealth to
    // false, which it already is, so the stealth event fires just for entering Bush and for
    // leaving it to River.
    for (std::uint32_t area : {MapArea::Road, MapArea::Bush, MapArea::Bush, MapArea::River})
        f.SetCurrentNavigationLayer(area);
    EXPECT_EQ(areas, (std::vector<std::uint32_t>{MapArea::Road, MapArea::Bush, MapArea::River}));
    EXPECT_EQ(stealthChanges, (std::vector<bool>{true, false}));
}

// Follows raises nested within a raise. Setting the target runs its listener before the look
// listener continues, so looking still reads 1 there, and the combat listener then finds the
// target in place.
TEST_F(CoreWorldTest, ReentrantListenerSettingOtherPropertiesSeesConsistentState) {
    TestFighter& unit = MakeFighter("unit");
    TestFighter& enemy = MakeFighter("enemy");
    auto onLook = unit.OnIsLookingForTarget().Subscribe([&] {
        trace.Add("look");
        unit.SetTargetInRange(&enemy);
        // Must follow SetTargetInRange, because the combat listener dereferences the target to get
        // its name.
        unit.SetIsInCombat(true);
    });
    auto onTarget = unit.OnTargetChange().Subscribe([&](ITargettable* t) {
        trace.Add("target " + t->ActorName() +
                  " looking=" + std::to_string(unit.IsLookingForTarget()));
    });
    auto onCombat = unit.OnCombatStateChanged().Subscribe([&](bool v) {
        trace.Add("combat " + std::to_string(v) + " target=" + unit.TargetInRange()->ActorName());
    });
    unit.SetIsLookingForTarget(true);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"look", "target enemy looking=1",
                                                     "combat 1 target=enemy"}));
    // The flag drops once the look listener has returned, while the target set from inside it
    // remains.
    EXPECT_FALSE(unit.IsLookingForTarget());
    EXPECT_EQ(unit.TargetInRange(), &enemy);
}

}  // namespace
}  // namespace vyr_test
