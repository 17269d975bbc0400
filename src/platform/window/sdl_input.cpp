#include "platform/window/sdl_input.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

namespace {

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return name;
}

const char* MouseButtonName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return "left";
        case SDL_BUTTON_RIGHT:
            return "right";
        case SDL_BUTTON_MIDDLE:
            return "middle";
        case SDL_BUTTON_X1:
            return "back";
        case SDL_BUTTON_X2:
            return "forward";
        default:
            return nullptr;
    }
}

float AxisValue(SDL_GameControllerAxis axis, Sint16 raw) {
    const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    // SDL's stick y grows downwards; the sink's grows up.
    return (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) ? -v : v;
}

}  // namespace

SdlInput::SdlInput() = default;

SdlInput::~SdlInput() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

int SdlInput::FreeFingerId() const {
    for (int id = 0;; ++id)
        if (std::none_of(fingers_.begin(), fingers_.end(),
                         [id](const Finger& f) { return f.id == id; }))
            return id;
}

void SdlInput::CancelTouches() {
    if (sink_)
        for (const Finger& f : fingers_) sink_->OnTouch(f.id, TouchPhase::Canceled, f.last);
    fingers_.clear();
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& f, glm::ivec2 screen, bool uiWantsPointer) {
    // Finger positions are 0..1 across the window, y down.
    const glm::vec2 pos(f.x * static_cast<float>(screen.x),
                        (1.0f - f.y) * static_cast<float>(screen.y));
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& k) {
        return k.device == f.touchId && k.finger == f.fingerId;
    });
    if (f.type == SDL_FINGERDOWN) {
        if (uiWantsPointer || it != fingers_.end()) return;
        const int id = FreeFingerId();
        fingers_.push_back(Finger{f.touchId, f.fingerId, id, pos});
        if (sink_) sink_->OnTouch(id, TouchPhase::Began, pos);
        return;
    }
    if (it == fingers_.end()) return;  // a press the debug overlay took
    it->last = pos;
    const int id = it->id;
    if (f.type == SDL_FINGERUP) fingers_.erase(it);
    if (sink_)
        sink_->OnTouch(id, f.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, pos);
}

void SdlInput::HandleController(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                controllers_.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(controllers_, [&](SDL_GameController* c) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which)
                    return false;
                SDL_GameControllerClose(c);
                return true;
            });
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
            if (const char* name = SDL_GameControllerGetStringForAxis(axis); name && sink_)
                sink_->OnGamepadAxis(name, AxisValue(axis, e.caxis.value));
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            if (const char* name = SDL_GameControllerGetStringForButton(button); name && sink_)
                sink_->OnGamepadButton(name, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        default:
            break;
    }
}

void SdlInput::Handle(const SDL_Event& e, glm::ivec2 screen, float pixelsPerPoint,
                      bool uiWantsPointer, bool uiWantsKeyboard) {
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
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || uiWantsPointer || !sink_) break;
            float steps = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            if (steps != 0.0f) sink_->OnMouseWheel(steps);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            if (!sink_ || (down && (e.key.repeat || uiWantsKeyboard))) break;
            const std::string name = KeyName(e.key.keysym.sym);
            if (!name.empty()) sink_->OnKey(name, down);
            break;
        }
        default:
            HandleController(e);
            break;
    }
}

}  // namespace platform
