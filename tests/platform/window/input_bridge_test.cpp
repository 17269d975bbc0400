// The window's input reaching the platform: SDL events → SdlInput → InputBridge → the
// InputSystem's controls and actions, and the UI EventSystem's pointers and raw touches.
#ifdef VYR_HAS_WINDOW
#include "platform/window/input_bridge.h"

#include <gtest/gtest.h>

#include "input/player_actions.h"
#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/input/player_input.h"
#include "platform/ui/ui_fixture.h"
#include "platform/window/sdl_input.h"

using namespace uitest;

namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = key;
    return e;
}

// The position is given as fractions of the window, with y growing downward as SDL reports it; the
// UI side measures y upward.
SDL_Event FingerEvent(Uint32 type, SDL_TouchID device, SDL_FingerID finger, glm::vec2 p) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = p.x;
    e.tfinger.y = p.y;
    return e;
}

class InputBridgeTest : public UiFixture {
  protected:
    // Members are built before this body runs, so player and bridge already exist here. The
    // actions must be added before a test looks up the movement action, and the sink set before
    // the first event is fed.
    InputBridgeTest() {
        VYR::Input::AddStandardActions(player.Actions());
        sdl.SetSink(&bridge);
    }
    // Each event is translated for a 1000 by 500 window at one pixel per point, with no debug UI
    // claiming the pointer, so it goes on to the bridge.
    void Feed(const SDL_Event& e) { sdl.Handle(e, glm::ivec2(1000, 500), 1.0f, false, false); }
    void Key(SDL_Keycode key, bool down) { Feed(KeyEvent(down ? SDL_KEYDOWN : SDL_KEYUP, key)); }
    glm::vec2 Movement() const {
        return player.FindAction(VYR::Input::kMovement)->ReadValue<glm::vec2>();
    }

    InputSystem& input = world.AddService<InputSystem>();
    PlayerInput& player = world.CreateObject("Hero").AddComponent<PlayerInput>();
    InputBridge bridge{world};
    // Declared after bridge and so destroyed before it: the sink pointer held here does not
    // outlive its target.
    SdlInput sdl;
};

}  // namespace

TEST_F(InputBridgeTest, WasdAndArrowKeysDriveMovement) {
    struct Case {
        std::vector<SDL_Keycode> held;
        glm::vec2 value;
    };
    // Two keys at right angles give a vector of length 1, not 1.41, so each axis is the square
    // root of one half, about 0.707.
    const float d = std::sqrt(0.5f);
    // Opposite keys cancel, as a and d together show. The last case holds no key and expects rest.
    const Case cases[] = {{{SDLK_w}, {0, 1}},         {{SDLK_s}, {0, -1}},
                          {{SDLK_a}, {-1, 0}},        {{SDLK_d}, {1, 0}},
                          {{SDLK_w, SDLK_d}, {d, d}}, {{SDLK_a, SDLK_d}, {0, 0}},
                          {{SDLK_UP}, {0, 1}},        {{SDLK_LEFT, SDLK_DOWN}, {-d, -d}},
                          {{SDLK_RIGHT}, {1, 0}},     {{}, {0, 0}}};
    for (const Case& c : cases) {
        for (SDL_Keycode k : c.held) Key(k, true);
        EXPECT_NEAR(Movement().x, c.value.x, 1e-5f);
        EXPECT_NEAR(Movement().y, c.value.y, 1e-5f);
        // Releasing the keys must bring movement back to zero, which also keeps one case from
        // leaking into the next.
        for (SDL_Keycode k : c.held) Key(k, false);
        EXPECT_EQ(Movement(), glm::vec2(0.0f));
    }
}

TEST_F(InputBridgeTest, LosingFocusReleasesHeldKeysAndButtons) {
    Key(SDLK_w, true);
    // These two calls skip the SDL translation and press the controls on the bridge directly, so
    // that keyboard, mouse and gamepad are all held when focus goes.
    bridge.OnMouseButton("rightButton", true, {10, 10});
    bridge.OnGamepadButton("buttonSouth", true);
    ASSERT_EQ(Movement(), glm::vec2(0, 1));
    bridge.OnFocusLost();
    EXPECT_EQ(Movement(), glm::vec2(0.0f));
    EXPECT_EQ(input.ReadControl("<Mouse>/rightButton"), glm::vec2(0.0f));
    EXPECT_EQ(input.ReadControl("<Gamepad>/buttonSouth"), glm::vec2(0.0f));
    Key(SDLK_w, false);  // the late release changes nothing
    EXPECT_EQ(Movement(), glm::vec2(0.0f));
}

TEST_F(InputBridgeTest, AGamepadStickDrivesMovementAndTriggersAreWritten) {
    // With no dead zone the stick value passes through unchanged. The default zone would rescale
    // it, and the exact comparison below would fail.
    bridge.SetStickDeadZone(0.0f);
    bridge.OnGamepadStick("leftStick", {0.5f, -0.25f});
    EXPECT_EQ(Movement(), glm::vec2(0.5f, -0.25f));
    bridge.OnGamepadTrigger("rightTrigger", 0.75f);
    // A trigger has one axis: its value is read back in x, and y stays 0.
    EXPECT_EQ(input.ReadControl("<Gamepad>/rightTrigger"), glm::vec2(0.75f, 0.0f));
}

TEST_F(InputBridgeTest, ARestingStickInsideTheDeadZoneDoesNotMove) {
    EXPECT_EQ(bridge.StickDeadZone(), platform::kDefaultStickDeadZone);
    int started = 0;
    // Counting starts shows more than a zero reading does: drift inside the zone must not even
    // begin the action.
    Subscription s =
        player.FindAction(VYR::Input::kMovement)->started.Subscribe([&](auto&) { ++started; });
    bridge.OnGamepadStick("leftStick", {0.009f, 0.0f});
    EXPECT_EQ(Movement(), glm::vec2(0.0f));
    EXPECT_EQ(input.ReadControl("<Gamepad>/leftStick"), glm::vec2(0.0f));
    EXPECT_EQ(started, 0);
    // Past the zone the value grows from 0; a full push is still full.
    bridge.OnGamepadStick("leftStick", {0.0f, 0.2f});
    // The zone is 0.15 wide and the rest is stretched back to the full range: (0.2 - 0.15) / (1 -
    // 0.15) is about 0.059. Without the subtraction the value would jump at the zone's edge.
    EXPECT_NEAR(Movement().y, 0.05f / 0.85f, 1e-5f);
    bridge.OnGamepadStick("rightStick", {-1.0f, 0.0f});
    EXPECT_NEAR(input.ReadControl("<Gamepad>/rightStick").x, -1.0f, 1e-6f);
}

TEST_F(InputBridgeTest, AMouseDragIsOneTouchForTheUiAndTheTouchList) {
    RectTransform& pad = Element("Pad", {0, 0}, {500, 500});
    DownUpProbe& downUp = Probe<DownUpProbe>(pad);
    DragProbe& drag = Probe<DragProbe>(pad);
    // The real button press, then SDL's synthetic finger for it: only the finger counts.
    SDL_Event press{};
    press.type = press.button.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 400;
    Feed(press);
    Feed(FingerEvent(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, {0.1f, 0.8f}));
    // The finger at 0.8 of the height is 400 down from the top, which is 100 up from the bottom in
    // UI coordinates.
    ASSERT_EQ(events.TouchCount(), 1);
    EXPECT_NEAR(events.Touches().front().position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(events.Touches().front().position.y, 100.0f, 1e-3f);
    EXPECT_EQ(events.Touches().front().phase, TouchPhase::Began);
    Feed(FingerEvent(SDL_FINGERMOTION, SDL_MOUSE_TOUCHID, 0, {0.2f, 0.8f}));
    Feed(FingerEvent(SDL_FINGERMOTION, SDL_MOUSE_TOUCHID, 0, {0.3f, 0.8f}));
    Feed(FingerEvent(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, {0.3f, 0.8f}));
    press.type = press.button.type = SDL_MOUSEBUTTONUP;
    Feed(press);
    EXPECT_EQ(Take(), (Trace{"Pad:down", "Pad:beginDrag", "Pad:drag", "Pad:drag", "Pad:up",
                             "Pad:endDrag"}));
    (void)downUp;
    // The first motion both begins the drag and delivers a delta, so two motions give two deltas.
    EXPECT_EQ(drag.deltas.size(), 2u);
    // Down and up in one frame: seen as began in this frame, ended in the next, then gone.
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(events.TouchCount(), 1);
    EXPECT_EQ(events.Touches().front().phase, TouchPhase::Ended);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(events.TouchCount(), 0);
}

TEST_F(InputBridgeTest, TwoFingersAreTwoTouchesAndLostFingersAreCanceled) {
    RectTransform& pad = Element("Pad", {0, 0}, {1000, 500});
    Probe<DownUpProbe>(pad);
    Feed(FingerEvent(SDL_FINGERDOWN, 3, 101, {0.1f, 0.5f}));
    Feed(FingerEvent(SDL_FINGERDOWN, 3, 102, {0.9f, 0.5f}));
    EXPECT_EQ(events.TouchCount(), 2);
    // Stepping first moves both touches past the frame they began in. A touch that ends in its
    // first frame shows the end only one frame later.
    world.Step(1.0f / 60.0f);
    sdl.CancelTouches();
    EXPECT_EQ(Take(), (Trace{"Pad:down", "Pad:up"}));  // the second finger cannot press it too
    ASSERT_EQ(events.TouchCount(), 2);
    // Cancelled touches stay in the list for this frame, so that a reader can see the phase, and
    // are gone after the next step.
    for (const Touch& t : events.Touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(events.TouchCount(), 0);
}

TEST_F(InputBridgeTest, WheelNotchesGatherInTheScrollControlUntilTaken) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.0f;
    Feed(e);
    Feed(e);
    e.wheel.preciseY = -0.5f;
    Feed(e);
    // Notches add up with their sign instead of replacing one another: 1 + 1 - 0.5 = 1.5. The
    // horizontal part stays 0.
    EXPECT_EQ(input.ReadControl(platform::control_paths::kMouseScroll), glm::vec2(0.0f, 1.5f));
}
#endif
