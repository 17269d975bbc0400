// Turns SDL events into InputSink calls (see input_sink.h for the conventions).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/window/input_sink.h"

namespace platform {

class SdlInput {
  public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void SetSink(InputSink* sink) { sink_ = sink; }
    /// `screen` is the drawable size in pixels, `pixelsPerPoint` the drawable to window ratio;
    /// `uiWantsPointer` / `uiWantsKeyboard`: the debug overlay is using them (new presses are not
    /// forwarded; touches already down still end normally).
    void Handle(const SDL_Event& e, glm::ivec2 screen, float pixelsPerPoint, bool uiWantsPointer,
                bool uiWantsKeyboard);
    /// Ends every touch still down (the window lost focus or closes).
    void CancelTouches();

  private:
    struct Finger {
        SDL_TouchID device;
        SDL_FingerID finger;
        int id;
        glm::vec2 last;
    };
    void HandleFinger(const SDL_TouchFingerEvent& f, glm::ivec2 screen, bool uiWantsPointer);
    void HandleController(const SDL_Event& e);
    void HandleAxis(const SDL_ControllerAxisEvent& a);
    int FreeFingerId() const;

    InputSink* sink_ = nullptr;
    std::vector<Finger> fingers_;
    std::vector<SDL_GameController*> controllers_;
    glm::vec2 leftStick_{0.0f}, rightStick_{0.0f};  // both axes, sent together
};

}  // namespace platform
