// The platform's entries a caller can misuse stop at the misuse (debug and sanitizer builds)
// with a message saying what went wrong, instead of a silent no-op or undefined behaviour.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/refs/ref.h"
#include "platform/scene/world.h"
#include "support/case_names.h"
#include "support/expect_assert.h"

using platform::Component;
using platform::World;

namespace {

struct Plain : Component {};

// Its destruction adds a sibling: the object is already on its way out.
struct AddsOnDestroy : Component {
    void OnDestroy() override { gameObject().AddComponent<Plain>(); }
};

// Steps its own world from inside the frame's Update pass (once, so a release build, which
// goes on after the message, does not recurse).
struct StepsInUpdate : Component {
    bool stepped = false;
    void Update() override {
        if (std::exchange(stepped, true)) return;
        world().RunFrame(1.0f / 60.0f);
    }
};

struct Service : platform::WorldService {};

struct Misuse {
    const char* name;
    std::function<void(World&)> run;
    const char* message;  ///< a pattern: the assertion's file:line, then its message
};
using vyr_test::PrintTo;

std::vector<Misuse> Misuses() {
    return {
        {"ParentUnderItsGrandchild",
         [](World& w) {
             auto& root = w.CreateObject("root");
             auto& child = w.CreateObject("child", &root.transform());
             auto& grandchild = w.CreateObject("grandchild", &child.transform());
             root.transform().SetParent(&grandchild.transform());
         },
         "transform\\.cpp:[0-9]+: SetParent would make \"root\" its own ancestor"},
        {"ParentUnderItself",
         [](World& w) {
             auto& o = w.CreateObject("self");
             o.transform().SetParent(&o.transform());
         },
         "transform\\.cpp:[0-9]+: SetParent would make \"self\" its own ancestor"},
        {"AddComponentWhileBeingDestroyed",
         [](World& w) {
             auto& o = w.CreateObject("dying");
             o.AddComponent<AddsOnDestroy>();
             w.Destroy(o);
             w.RunFrame(1.0f / 60.0f);
         },
         "game_object\\.cpp:[0-9]+: AddComponent on \"dying\", an object that is being destroyed"},
        {"ServiceAddedTwice",
         [](World& w) {
             w.AddService<Service>();
             w.AddService<Service>();
         },
         "world\\.h:[0-9]+: AddService: the world has this service already"},
        {"UpdatePassInsideTheUpdatePass",
         [](World& w) {
             w.CreateObject("stepper").AddComponent<StepsInUpdate>();
             w.RunFrame(1.0f / 60.0f);  // Start
             w.RunFrame(1.0f / 60.0f);
         },
         "callback_list\\.h:[0-9]+: a callback pass runs inside a pass of the same callback"},
        {"NullRefArrow",
         [](World&) {
             platform::Ref<Plain> never;
             (void)never.operator->();  // the pointer alone: no dereference
         },
         "ref\\.h:[0-9]+: dereferencing a null Ref"},
        {"DestroyedRefArrow",
         [](World& w) {
             auto& o = w.CreateObject("gone");
             platform::Ref<Plain> ref(&o.AddComponent<Plain>());
             w.Destroy(o);
             w.RunFrame(1.0f / 60.0f);
             (void)ref.operator->();
         },
         "ref\\.h:[0-9]+: dereferencing a null Ref"},
    };
}

struct SceneContractDeathTest : ::testing::TestWithParam<Misuse> {};

TEST_P(SceneContractDeathTest, AssertsWithItsMessage) {
    EXPECT_ASSERTS(
        {
            World world;
            GetParam().run(world);
        },
        GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Misuses, SceneContractDeathTest, ::testing::ValuesIn(Misuses()),
                         vyr_test::CaseName<Misuse>);

// The legitimate neighbours of those misuses still work without a word.
TEST(SceneContracts, ReparentingToTheSameParentOrAwayIsFine) {
    platform::LogCapture log;
    World w;
    auto& root = w.CreateObject("root");
    auto& child = w.CreateObject("child", &root.transform());
    child.transform().SetParent(&root.transform());
    child.transform().SetParent(nullptr);
    root.transform().SetParent(&child.transform());  // no longer its descendant
    EXPECT_EQ(root.transform().Parent(), &child.transform());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
