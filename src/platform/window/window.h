// The desktop window: SDL2 + an OpenGL 3.3 core context + Dear ImGui, and the real-time frame
// loop that drives a World.
//
// One frame: events (forwarded to the InputSink) → the drawable size into the world's Screen
// (read every frame, so fullscreen, resizing and high-DPI screens reach the viewport, cameras and
// UI at once) → World::Step(real frame time, clamped) → the cameras draw → UI drawers and the
// debug overlay (ImGui) → buffer swap → wait for the frame rate when vsync is unavailable
// (Device::targetFrameRate; -1 runs flat out).
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/window/debug_overlay.h"
#include "platform/window/frame_timings.h"

namespace platform {

class World;
class InputSink;
class UiDrawer;
class Renderer;

struct WindowOptions {
    std::string title = "vyr";
    /// Window size in screen points (ignored when fullscreen).
    int width = 1280;
    int height = 720;
    /// Fullscreen at the desktop's resolution.
    bool fullscreen = false;
    bool resizable = true;
    /// Swap in step with the display; under Xvfb this fails and the loop paces itself instead.
    bool vsync = true;
    /// Escape ends Run (for a game that has no menu to open with it yet).
    bool quitOnEscape = false;
};

struct RunOptions {
    /// Frames to run before returning (0: until the window is closed).
    long long maxFrames = 0;
    /// Longest frame time handed to World::Step, seconds (a stall does not run a burst of
    /// physics steps).
    float maxFrameDelta = 0.1f;
    /// When > 0, every frame advances the world by exactly this many seconds (reproducible
    /// runs and screenshots); real time otherwise.
    float fixedFrameDelta = 0.0f;
    /// When set, the last frame is written there as a PNG.
    std::string screenshotPath;
    /// Debug: wait for the GL driver after drawing the scene and after the UI, so the phase
    /// timings hold what each phase costs the driver too (slower; for measuring only).
    bool finishPhases = false;
    /// Called every frame after the window's input is handed on and just before the world
    /// steps, with the frame's delta; returns the delta to step by (a replay feeds its taped
    /// input here and steps by its taped deltas).
    std::function<float(float delta)> beforeStep;
};

class Window {
  public:
    /// Opens the window. Without a display (or without OpenGL 3.3) returns null and sets
    /// `error`, e.g. "no display: ...". Only one window may be open at a time.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Receives input from now on (null: input is dropped). Not owned.
    void SetInputSink(InputSink* sink);
    /// Registers a drawer called every frame until removed. Not owned.
    void AddUiDrawer(UiDrawer& drawer);
    void RemoveUiDrawer(UiDrawer& drawer);
    DebugOverlay& Overlay();
    Renderer& SceneRenderer();

    /// Runs frames until the window is closed, RequestQuit is called or maxFrames are done.
    /// Returns false with `error` when the screenshot could not be written.
    bool Run(World& world, const RunOptions& options, std::string& error);
    /// Ends Run after the current frame.
    void RequestQuit();

    /// Drawable size in pixels.
    glm::ivec2 ScreenSize() const;
    const FrameTimings& Timings() const;

  private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
