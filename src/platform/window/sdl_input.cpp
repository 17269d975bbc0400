/*
 * Turns SDL events into InputSink calls. Handle deals with mouse and keys itself, sends fingers to
 * HandleFinger and the rest to HandleController, which passes stick and trigger motion to
 * HandleAxis. fingers_ ties SDL's finger ids to small ids while a finger is down, and the two
 * stick vectors keep the latest axes, because SDL reports one axis per event and the sink takes
 * both. When the UI wants the mouse or keyboard, presses are withheld but releases still pass, so
 * nothing stays held. Without a sink nothing is delivered, yet fingers and controllers are still
 * tracked.
 */
#include "platform/window/sdl_input.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

namespace {

// Control-path style names: arrows and return renamed, SDL's other names in camel case
// ("Left Shift" → "leftShift"). Empty for keys without such a name (punctuation).
std::string KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
            return "upArrow";
        case SDLK_DOWN:
            return "downArrow";
        case SDLK_LEFT:
            return "leftArrow";
        case SDLK_RIGHT:
            return "rightArrow";
        case SDLK_RETURN:
            return "enter";
        default:
            break;
    }
    std::string name;
    bool capital = false;
    for (const char* c = SDL_GetKeyName(key); *c; ++c) {
        // The cctype functions are undefined for negative char values, hence the unsigned type.
        const auto ch = static_cast<unsigned char>(*c);
        if (ch == ' ') {
            // A space capitalises the next character only when something precedes it; digits are
            // unaffected, so "Keypad 1" becomes "keypad1".
            capital = !name.empty();
            continue;
        }
        // One other character rejects the whole name, so "Keypad +" gives an empty string and not
        // "keypad".
        if (!std::isalnum(ch)) return {};
        name += static_cast<char>(capital ? std::toupper(ch) : std::tolower(ch));
        capital = false;
    }
    return name;
}

// Null for the left button and unknown ones, which the caller then drops.
const char* MouseButtonName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_RIGHT:
            return "rightButton";
        case SDL_BUTTON_MIDDLE:
            return "middleButton";
        case SDL_BUTTON_X1:
            return "backButton";
        case SDL_BUTTON_X2:
            return "forwardButton";
        default:
            return nullptr;
    }
}

// Names go by position on the pad, so SDL's A is the south button; null for buttons without a name
// here.
const char* GamepadButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B:
            return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X:
            return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y:
            return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "rightShoulder";
        case SDL_CONTROLLER_BUTTON_START:
            return "start";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "select";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "dpad/up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "dpad/down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "dpad/left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "dpad/right";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "rightStickPress";
        default:
            return nullptr;
    }
}

// Sint16 reaches one step further down than up: -32768 / 32767 is just below -1, so it is clamped.
float Normalized(Sint16 raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

SdlInput::SdlInput() = default;

// Handles opened in HandleController are owned here until they are closed there on removal, or
// now.
SdlInput::~SdlInput() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

// Finds the lowest unused id: with 0 and 2 taken it returns 1. The loop ends because fingers_ is
// finite.
int SdlInput::FreeFingerId() const {
    for (int id = 0;; ++id)
        if (std::none_of(fingers_.begin(), fingers_.end(),
                         [id](const Finger& f) { return f.id == id; }))
            return id;
}

// No event supplies a position here, so each touch is canceled where it was last seen. Once the
// list is cleared, later motion or release of those fingers is ignored by HandleFinger.
void SdlInput::CancelTouches() {
    if (sink_)
        for (const Finger& f : fingers_) sink_->OnTouch(f.id, ui::TouchPhase::Canceled, f.last);
    fingers_.clear();
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& f, glm::ivec2 screen, bool uiWantsPointer) {
    // Finger positions are 0..1 across the window, y down.
    const glm::vec2 pos(f.x * static_cast<float>(screen.x),
                        (1.0f - f.y) * static_cast<float>(screen.y));
    // Finger ids are only told apart within one touch device, so the device is compared too.
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& k) {
        return k.device == f.touchId && k.finger == f.fingerId;
    });
    if (f.type == SDL_FINGERDOWN) {
        // A press the UI wants is never recorded, which makes the rest of that gesture ignored as
        // well, even after the finger leaves the UI.
        if (uiWantsPointer || it != fingers_.end()) return;
        const int id = FreeFingerId();
        fingers_.push_back(Finger{f.touchId, f.fingerId, id, pos});
        if (sink_) sink_->OnTouch(id, ui::TouchPhase::Began, pos);
        return;
    }
    if (it == fingers_.end()) return;  // a press the debug overlay took
    it->last = pos;
    // The id is copied first because erase invalidates the iterator. The sink is called last, when
    // the list already reflects the release.
    const int id = it->id;
    const bool up = f.type == SDL_FINGERUP;
    if (up) fingers_.erase(it);
    if (sink_) sink_->OnTouch(id, up ? ui::TouchPhase::Ended : ui::TouchPhase::Moved, pos);
}

// Each event changes one component and the other keeps its earlier value: after x = 0.5, a raw y
// of -32767 sends (0.5, 1). All open controllers write to the same two sticks.
void SdlInput::HandleAxis(const SDL_ControllerAxisEvent& a) {
    if (!sink_) return;
    const float v = Normalized(a.value);
    // SDL's stick y grows downwards; the sink's grows up.
    switch (a.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            leftStick_.x = v;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            leftStick_.y = -v;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            rightStick_.x = v;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            rightStick_.y = -v;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // Triggers have no negative side, so anything below rest counts as 0.
            sink_->OnGamepadTrigger("leftTrigger", std::max(v, 0.0f));
            return;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            sink_->OnGamepadTrigger("rightTrigger", std::max(v, 0.0f));
            return;
        default:
            return;
    }
    const bool left = a.axis == SDL_CONTROLLER_AXIS_LEFTX || a.axis == SDL_CONTROLLER_AXIS_LEFTY;
    sink_->OnGamepadStick(left ? "leftStick" : "rightStick", left ? leftStick_ : rightStick_);
}

void SdlInput::HandleController(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index, while removal carries an instance id. A
            // controller that fails to open is not stored.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                controllers_.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // The instance id is read from the open handle, so the handle is closed only after it
            // matched, just before it leaves the list.
            std::erase_if(controllers_, [&](SDL_GameController* c) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which)
                    return false;
                SDL_GameControllerClose(c);
                return true;
            });
            // Keeps the next controller's first axis event from being paired with a stale value of
            // the other axis.
            if (controllers_.empty()) leftStick_ = rightStick_ = glm::vec2(0.0f);
            break;
        case SDL_CONTROLLERAXISMOTION:
            HandleAxis(e.caxis);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* name = GamepadButtonName(e.cbutton.button); name && sink_)
                sink_->OnGamepadButton(name, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

void SdlInput::Handle(const SDL_Event& e, glm::ivec2 screen, float pixelsPerPoint,
                      bool uiWantsPointer, bool uiWantsKeyboard) {
    // Mouse coordinates are in window points with y down, so they are scaled to pixels and then
    // flipped: at 2 pixels per point and a height of 1200, y = 100 becomes 1000.
    const auto mousePos = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * pixelsPerPoint,
                         static_cast<float>(screen.y) - static_cast<float>(y) * pixelsPerPoint);
    };
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(e.tfinger, screen, uiWantsPointer);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as synthetic mouse events, and the left button arrives again
            // as finger 0: both are already touches.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button == SDL_BUTTON_LEFT || !sink_)
                break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down && uiWantsPointer) break;
            if (const char* name = MouseButtonName(e.button.button))
                sink_->OnMouseButton(name, down, mousePos(e.button.x, e.button.y));
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && sink_)
                sink_->OnMouseMove(mousePos(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || uiWantsPointer || !sink_) break;
            // The precise value keeps fractions of a step, as smooth wheels and trackpads send.
            float steps = e.wheel.preciseY;
            // With flipped scrolling SDL reports the opposite sign; negating it restores the
            // sink's direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            if (steps != 0.0f) sink_->OnMouseWheel(steps);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            if (!sink_ || (down && (e.key.repeat || uiWantsKeyboard))) break;
            // The keycode follows the active keyboard layout, so the name is that of the key's
            // label and not of its physical place.
            const std::string name = KeyName(e.key.keysym.sym);
            if (!name.empty()) sink_->OnKey(name, down);
            break;
        }
        default:
            // Event types unknown there too are ignored, so the caller may pass in every SDL
            // event.
            HandleController(e);
            break;
    }
}

}  // namespace platform
