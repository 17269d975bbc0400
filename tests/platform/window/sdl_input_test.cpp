// The window's SDL event translation, fed hand-made events (SDL is never initialised, so no
// display is needed).
#ifdef VYR_HAS_WINDOW
#include "platform/window/sdl_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// The sides differ, so a fraction scaled by the wrong one gives a visibly wrong position.
constexpr glm::ivec2 kScreen{1000, 500};

// Turns each call into one line of text, in order of arrival, so a test can compare the whole
// output at once. An extra, missing or reordered call fails the comparison.
class RecordingSink : public InputSink {
  public:
    void OnTouch(int id, ui::TouchPhase phase, const glm::vec2& p) override {
        // Indexed by the phase's numeric value, so the order here must match the enum's.
        static const char* const kPhases[] = {"began", "moved", "stationary", "ended", "canceled"};
        events.push_back("touch " + std::to_string(id) + " " + kPhases[static_cast<int>(phase)] +
                         " " + std::to_string(static_cast<int>(p.x)) + "," +
                         std::to_string(static_cast<int>(p.y)));
    }
    void OnKey(std::string_view name, bool down) override {
        events.push_back("key " + std::string(name) + (down ? " down" : " up"));
    }
    void OnMouseButton(std::string_view name, bool down, const glm::vec2& p) override {
        events.push_back("mouse " + std::string(name) + (down ? " down " : " up ") +
                         std::to_string(static_cast<int>(p.x)) + "," +
                         std::to_string(static_cast<int>(p.y)));
    }
    void OnGamepadStick(std::string_view stick, const glm::vec2& v) override {
        // Stick and trigger values are kept as whole hundredths, cut toward zero, so 0.5 reads as
        // 50.
        events.push_back("stick " + std::string(stick) + " " +
                         std::to_string(static_cast<int>(v.x * 100)) + "," +
                         std::to_string(static_cast<int>(v.y * 100)));
    }
    void OnGamepadTrigger(std::string_view trigger, float v) override {
        events.push_back("trigger " + std::string(trigger) + " " +
                         std::to_string(static_cast<int>(v * 100)));
    }
    void OnGamepadButton(std::string_view button, bool down) override {
        events.push_back("button " + std::string(button) + (down ? " down" : " up"));
    }
    std::vector<std::string> events;
};

SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The which argument tells a real mouse, 0 in these tests, from the mouse events SDL makes out of
// touches, SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, Uint32 which, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// A nonzero repeat marks the key-downs sent while a key stays held.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.repeat = repeat;
    e.key.keysym.sym = key;
    return e;
}

class SdlInputTest : public ::testing::Test {
  protected:
    SdlInputTest() { input.SetSink(&sink); }
    void Feed(const SDL_Event& e, bool uiWantsPointer = false, float pixelsPerPoint = 1.0f) {
        input.Handle(e, kScreen, pixelsPerPoint, uiWantsPointer, false);
    }
    // Declared before input, so it is destroyed after it and the sink pointer stays valid.
    RecordingSink sink;
    SdlInput input;
};

}  // namespace

TEST_F(SdlInputTest, AMouseClickIsOneTouchNotAlsoAPress) {
    // SDL reports the real press and, from it, a synthetic finger.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 250, 125));
    // The touch comes from this finger event; the real left press adds nothing. A y of 0.25 is 125
    // from the top, so 500 - 125 = 375 in the sink's upward coordinates.
    Feed(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.25f, 0.25f));
    Feed(Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.25f, 0.25f));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_LEFT, 250, 125));
    EXPECT_EQ(sink.events,
              (std::vector<std::string>{"touch 0 began 250,375", "touch 0 ended 250,375"}));
}

TEST_F(SdlInputTest, ATouchScreenTapIsOneTouchNotAlsoAMouseClick) {
    Feed(Finger(SDL_FINGERDOWN, 7, 1234, 0.5f, 0.5f));
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 500, 250));
    // Mouse events made from touches are dropped whatever their button. The right button matters
    // here because a real right press is passed on, unlike a left one.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_RIGHT, 500, 250));
    Feed(Finger(SDL_FINGERUP, 7, 1234, 0.5f, 0.5f));
    EXPECT_EQ(sink.events,
              (std::vector<std::string>{"touch 0 began 500,250", "touch 0 ended 500,250"}));
}

TEST_F(SdlInputTest, FingersGetTheLowestFreeSmallIds) {
    Feed(Finger(SDL_FINGERDOWN, 7, 900, 0.1f, 0.0f));
    Feed(Finger(SDL_FINGERDOWN, 7, 901, 0.2f, 0.0f));
    Feed(Finger(SDL_FINGERMOTION, 7, 900, 0.3f, 1.0f));
    Feed(Finger(SDL_FINGERUP, 7, 900, 0.3f, 1.0f));
    // Lifting finger 900 freed id 0, so 902 takes it. Finger 901 still holds 1, which leaves 2 for
    // 903. SDL's own finger numbers are never passed on.
    Feed(Finger(SDL_FINGERDOWN, 7, 902, 0.4f, 0.0f));
    Feed(Finger(SDL_FINGERDOWN, 7, 903, 0.5f, 0.0f));
    // Each finger still down is cancelled at its last known position, in the order the fingers
    // went down and not by id: 901, 902, 903 give 1, 0, 2.
    input.CancelTouches();
    EXPECT_EQ(
        sink.events,
        (std::vector<std::string>{
            "touch 0 began 100,500", "touch 1 began 200,500", "touch 0 moved 300,0",
            "touch 0 ended 300,0", "touch 0 began 400,500", "touch 2 began 500,500",
            "touch 1 canceled 200,500", "touch 0 canceled 400,500", "touch 2 canceled 500,500"}));
}

TEST_F(SdlInputTest, PressesTheDebugOverlayTakesNeverReachTheGame) {
    Feed(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.1f, 0.1f), /*uiWantsPointer=*/true);
    // The flag is off again, yet the motion and the release are swallowed too: the choice made at
    // the press holds until the finger lifts. Otherwise the game would see a touch move that never
    // began.
    Feed(Finger(SDL_FINGERMOTION, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));
    Feed(Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));
    EXPECT_TRUE(sink.events.empty());
    // A touch that began in the game still ends there.
    Feed(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));
    // The overlay wants the pointer by now, but a touch the game has seen begin must also end
    // there, or it would stay held.
    Feed(Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.1f, 0.1f), /*uiWantsPointer=*/true);
    EXPECT_EQ(sink.events,
              (std::vector<std::string>{"touch 0 began 500,250", "touch 0 ended 100,450"}));
}

TEST_F(SdlInputTest, OtherButtonsKeysAndControllersArriveByControlName) {
    // Mouse positions come in points and are scaled to pixels before the flip: (100, 50) becomes
    // (200, 100), then y is 500 - 100 = 400.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT, 100, 50), false,
         /*pixelsPerPoint=*/2.0f);
    Feed(Key(SDL_KEYDOWN, SDLK_w));
    // A repeat is not a new press, so the expected list holds a single key-down for w.
    Feed(Key(SDL_KEYDOWN, SDLK_w, /*repeat=*/1));
    Feed(Key(SDL_KEYUP, SDLK_w));
    // The comma has no entry in the expected list: a key without a control name is left out, not
    // passed on under some other name.
    for (SDL_Keycode k :
         {SDLK_LSHIFT, SDLK_UP, SDLK_RETURN, SDLK_1, SDLK_F1, SDLK_KP_1, SDLK_COMMA})
        Feed(Key(SDL_KEYDOWN, k));
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL counts a stick pushed up as negative, while the sink gets up as positive.
    axis.caxis.value = -32767;  // pushed up
    Feed(axis);
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // An axis event carries only one axis, so the other is remembered: this one reports 50,100,
    // with y kept from the event before.
    axis.caxis.value = 16384;
    Feed(axis);
    axis.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    axis.caxis.value = 32767;
    Feed(axis);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    Feed(button);
    EXPECT_EQ(sink.events,
              (std::vector<std::string>{"mouse rightButton down 200,400", "key w down", "key w up",
                                        "key leftShift down", "key upArrow down", "key enter down",
                                        "key 1 down", "key f1 down", "key keypad1 down",
                                        "stick leftStick 0,100", "stick leftStick 50,100",
                                        "trigger rightTrigger 100", "button buttonSouth down"}));
}
#endif
