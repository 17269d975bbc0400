/*
 * Drives on-screen buttons with simulated pointer events in a world whose clock the tests move by
 * hand, and checks what comes out. In the long-press tests a press goes through the event system
 * to the button, the button times it and raises an event channel, and a listener on that channel
 * counts the raises. The button and listener must share the channel before the press starts. The
 * overlap tests build worlds of their own and check what the handler does to its image once a
 * frame runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/events/VYR_Abs_EventSO_Listener.h"
#include "core/events/VYR_EventSO.h"
#include "input/buttons/ButtonOverlappHandler.h"
#include "input/buttons/VYR_LongPressButtonAction.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "support/expect_assert.h"

namespace {

using VYR::Input::ButtonOverlappHandler;
using VYR::Input::VYR_LongPressButtonAction;

class CountingListener : public VYR_Abs_EventSO_Listener {
  public:
    int raised = 0;
    void OnEventRaised() override { ++raised; }
};

// A 100 x 100 button at the screen centre (640, 360) with a long press of 1 second.
struct LongPress : ::testing::Test {
    static constexpr glm::vec2 kOn{640.0f, 360.0f};
    static constexpr glm::vec2 kOff{100.0f, 100.0f};
    platform::World world;
    // Built from `world`, so it must stay declared below it: members are initialised in
    // declaration order.
    platform::ui::EventSystem& events = world.AddService<platform::ui::EventSystem>(world);
    std::shared_ptr<VYR_EventSO> channel = std::make_shared<VYR_EventSO>();
    VYR_LongPressButtonAction* button = nullptr;
    CountingListener* listener = nullptr;

    LongPress() {
        // Half of 1280 x 720 is (640, 360), so the button, left at its default place, lies under
        // kOn; kOff is far outside its half width of 50.
        events.SetScreenSize({1280.0f, 720.0f});
        auto& canvas = platform::ui::CreateCanvas(world, "Canvas");
        auto& rect = platform::ui::CreateUiObject(world, "RecallButton", canvas.gameObject());
        rect.gameObject().AddComponent<platform::ui::Image>();
        button = &rect.gameObject().AddComponent<VYR_LongPressButtonAction>();
        button->SetLongPressDuration(1.0f);
        button->SetEvent(channel);
        listener = &world.CreateObject("Listener").AddComponent<CountingListener>();
        listener->SetListenedChannel(channel);
    }
    // Time passes in fixed steps and the pointer is left alone, so a finger that is down stays
    // down.
    void Hold(double seconds) { world.Advance(seconds, world.Time().fixedDeltaTime); }
};

TEST_F(LongPress, ReleasedAtOrBeforeTheDurationRaisesNothing) {
    // All three holds use one button, so time left over from a release would show: 0.5 + 0.98
    // would pass 1 s in the second hold. The 1.0 case pins the boundary, where the release still
    // wins.
    for (double held : {0.5, 0.98, 1.0}) {
        events.PointerDown(0, kOn);
        Hold(held);
        events.PointerUp(0, kOn);
        EXPECT_EQ(listener->raised, 0) << "held " << held;
        EXPECT_FALSE(button->IsTiming());
        EXPECT_EQ(button->CurrentTime(), 0.0f);
    }
}

TEST_F(LongPress, HoldingOnRaisesExactlyOncePerPress) {
    events.PointerDown(0, kOn);
    Hold(1.1);
    EXPECT_EQ(listener->raised, 1);
    // Long enough for three more raises if the timer started again by itself during the same
    // press.
    Hold(3.0);
    EXPECT_EQ(listener->raised, 1);
    events.PointerUp(0, kOn);
    events.PointerDown(0, kOn);
    Hold(2.0);
    events.PointerUp(0, kOn);
    EXPECT_EQ(listener->raised, 2);
}

TEST_F(LongPress, TimedOnThePhysicsStep) {
    events.PointerDown(0, kOn);
    for (int i = 0; i < 100; ++i) world.RunFrame(0.02f);  // 2 s of frames alone
    EXPECT_EQ(listener->raised, 0);
    // The steps must add up to slightly more than the 1 s duration, so this count depends on the
    // world's fixed step length.
    for (int i = 0; i < 52; ++i) world.RunPhysicsStep();
    EXPECT_EQ(listener->raised, 1);
}

TEST_F(LongPress, MovingTheFingerOffCancels) {
    events.PointerDown(0, kOn);
    Hold(0.5);
    events.PointerMove(0, kOff);
    // The move itself stops the timing; the release further down plays no part in it.
    EXPECT_FALSE(button->IsTiming());
    Hold(2.0);
    events.PointerUp(0, kOff);
    EXPECT_EQ(listener->raised, 0);
}

TEST_F(LongPress, NoChannelRaisesNothingAndDoesNotCrash) {
    // The listener stays on the old channel, so a raise through that one would still be counted.
    button->SetEvent(nullptr);
    events.PointerDown(0, kOn);
    Hold(2.0);
    events.PointerUp(0, kOn);
    EXPECT_EQ(listener->raised, 0);
}

TEST(ButtonOverlapp, SetsTheAlphaThresholdBeforeTheFirstFrame) {
    platform::World world;
    auto& canvas = platform::ui::CreateCanvas(world, "Canvas");
    auto& rect = platform::ui::CreateUiObject(world, "Ability1", canvas.gameObject());
    auto& image = rect.gameObject().AddComponent<platform::ui::Image>();
    rect.gameObject().AddComponent<ButtonOverlappHandler>();
    EXPECT_EQ(image.AlphaHitTestMinimumThreshold(), 0.0f);
    world.RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(image.AlphaHitTestMinimumThreshold(), 0.1f);
}

TEST(ButtonOverlappDeathTest, WithoutAnImageIsACallerMistake) {
    platform::World world;
    world.CreateObject("Bare").AddComponent<ButtonOverlappHandler>();
    // The assertion fires when the frame runs, not when the component is added, so the object can
    // be built outside the macro.
    EXPECT_ASSERTS(world.RunFrame(1.0f / 60.0f), "\"Bare\": no image on its object");
}

}  // namespace
