/*
 * These tests feed pointer events for numbered fingers to the event system and read back its list
 * of touches. Events change the list at once, while stepping the world ages it: deltas reset,
 * begun or moved touches become stationary, and finished ones drop out. Tap counting also depends
 * on the stepped time, so each test controls exactly how many frames pass.
 */
#include "ui_fixture.h"

using namespace uitest;

namespace {
using Phases = std::vector<TouchPhase>;

// Keeps the order of the touch list, so comparing two results also checks which finger comes
// first.
Phases PhasesOf(const EventSystem& events) {
    Phases out;
    for (const Touch& t : events.Touches()) out.push_back(t.phase);
    return out;
}
}  // namespace

struct TouchesTest : UiFixture {
    void Frame() { world.Step(1.0f / 60.0f); }
};

TEST_F(TouchesTest, PhasesFollowTheFramesAndDeltasSumWithinOne) {
    events.PointerDown(0, {100, 100});
    ASSERT_EQ(events.TouchCount(), 1);
    EXPECT_EQ(PhasesOf(events), (Phases{TouchPhase::Began}));
    EXPECT_EQ(events.Touches()[0].tapCount, 1);
    Frame();
    EXPECT_EQ(PhasesOf(events), (Phases{TouchPhase::Stationary}));
    // Two moves within one frame add up: (10, 0) and (0, -5) make the delta (10, -5).
    events.PointerMove(0, {110, 100});
    events.PointerMove(0, {110, 95});
    EXPECT_EQ(PhasesOf(events), (Phases{TouchPhase::Moved}));
    EXPECT_EQ(events.Touches()[0].deltaPosition, glm::vec2(10, -5));
    Frame();
    EXPECT_EQ(events.Touches()[0].deltaPosition, glm::vec2(0));
    // A finished touch stays listed as Ended until the next frame, so code that polls once per
    // frame can see it.
    events.PointerUp(0, {110, 95});
    EXPECT_EQ(PhasesOf(events), (Phases{TouchPhase::Ended}));
    Frame();
    EXPECT_EQ(events.TouchCount(), 0);
}

// The release arrives before Began has lasted a frame, so Ended is held back to the next one and
// the touch lives one frame longer.
TEST_F(TouchesTest, ATapWithinOneFrameIsSeenBeginningThenEnding) {
    events.PointerDown(0, {100, 100});
    events.PointerUp(0, {100, 100});
    EXPECT_EQ(PhasesOf(events), (Phases{TouchPhase::Began}));
    Frame();
    EXPECT_EQ(PhasesOf(events), (Phases{TouchPhase::Ended}));
    Frame();
    EXPECT_EQ(events.TouchCount(), 0);
}

TEST_F(TouchesTest, TwoFingersAreListedInLandingOrder) {
    // Finger 4 lands before finger 1, so a list sorted by id would fail here.
    events.PointerDown(4, {100, 100});
    events.PointerDown(1, {300, 100});
    ASSERT_EQ(events.TouchCount(), 2);
    EXPECT_EQ(events.Touches()[0].fingerId, 4);
    EXPECT_EQ(events.Touches()[1].fingerId, 1);
    Frame();
    events.PointerCancel(4);
    EXPECT_EQ(PhasesOf(events), (Phases{TouchPhase::Canceled, TouchPhase::Stationary}));
    Frame();
    ASSERT_EQ(events.TouchCount(), 1);
    EXPECT_EQ(events.Touches()[0].fingerId, 1);
}

// A press continues the count when it follows soon, lands close by and the earlier touch did not
// travel. Each failing row breaks one of these conditions.
TEST_F(TouchesTest, TapCountsContinueOnlyForQuickNearbyTaps) {
    struct Case {
        const char* what;
        int framesBetween;  // frames of 1/60 s between the first release and the second press
        glm::vec2 second;
        float firstDrift;  // how far the first touch moved before release
        int expected;
    };
    // 10 frames are about 0.17 s and still count, while 25 frames are about 0.42 s and do not.
    const std::vector<Case> cases = {
        {"quick and near", 10, {105, 100}, 0, 2},
        {"too late", 25, {100, 100}, 0, 1},
        {"too far", 5, {200, 100}, 0, 1},
        {"first was a drag", 5, {100, 100}, 60, 1},
    };
    for (const Case& c : cases) {
        events.PointerDown(0, {100, 100});
        Frame();
        // The drift is applied by the release itself: 60 puts it at (160, 100), with no separate
        // move event.
        events.PointerUp(0, {100 + c.firstDrift, 100});
        for (int i = 0; i < c.framesBetween; ++i) Frame();
        events.PointerDown(0, c.second);
        ASSERT_EQ(events.TouchCount(), 1) << c.what;
        EXPECT_EQ(events.Touches()[0].tapCount, c.expected) << c.what;
        events.PointerUp(0, c.second);
        // A full second passes, so the first press of the next case starts again at one.
        for (int i = 0; i < 60; ++i) Frame();  // forget the taps
    }
}

TEST_F(TouchesTest, TouchesAreRecordedWhetherOrNotTheyHitTheUi) {
    Element("Button", {0, 0}, {50, 50});
    events.PointerDown(0, {10, 10});
    // This finger lands on empty canvas. It is counted as a touch but is not over any object.
    events.PointerDown(1, {900, 400});
    EXPECT_EQ(events.TouchCount(), 2);
    EXPECT_TRUE(events.IsPointerOverGameObject(0));
    EXPECT_FALSE(events.IsPointerOverGameObject(1));
    events.PointerMove(EventSystem::kMousePointerId, {10, 10});  // the mouse is no touch
    EXPECT_EQ(events.TouchCount(), 2);
}
