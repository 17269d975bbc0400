/*
 * Opens one SDL window with an OpenGL context, and runs a World in it frame by frame. Opening
 * builds up an Impl step by step, and its destructor undoes whatever was reached, so a failed
 * opening and a normal close share one cleanup path. The run loop measures the time since the last
 * frame, then has one frame poll events, step the world, draw the scene, draw the UI over it, save
 * any screenshots and swap. Events pass through Dear ImGui and the window's own shortcuts to the
 * input forwarding. Phase times are added after the swap, and the loop waits for the target frame
 * rate when vsync is not in effect.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/png_file.h"
#include "platform/render/screen_capture.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/gl_api.h"
#include "platform/window/gl_renderer.h"
#include "platform/window/sdl_input.h"
#include "platform/window/step_probe.h"
#include "platform/window/ui_drawer.h"
#include "platform/window/ui_fonts.h"

namespace platform {

namespace {
using WallClock = std::chrono::steady_clock;
double Seconds(WallClock::time_point a, WallClock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}
bool g_windowOpen = false;  // SDL and ImGui hold process-wide state: one window at a time
constexpr const char* kNoDisplay =
    "no display: no X11 or Wayland display could be opened (check DISPLAY or WAYLAND_DISPLAY; "
    "SDL_VIDEODRIVER=offscreen draws without one)";

/// The size to create the window at: a fullscreen window starts at the desktop's size, so the
/// drawable never begins as a smaller patch the driver keeps drawing into.
glm::ivec2 CreationSize(const WindowOptions& options) {
    SDL_DisplayMode desktop;
    // Display 0 is asked. If SDL cannot tell its mode, a fullscreen window falls back to the size
    // in the options.
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        return {desktop.w, desktop.h};
    return {options.width, options.height};
}
}  // namespace

// Owns all that Open creates. The drawers and the sink are plain pointers owned elsewhere, so they
// must stay valid while registered here.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<SdlInput> input;
    bool imgui = false;  // context created
    bool imguiSdl = false, imguiGl = false;
    // True only when vsync was asked for and the swap interval was accepted. Run paces the loop
    // itself when this is false.
    bool vsync = false;
    bool quit = false;
    // Makes RunFrame wait for the GPU after the scene and after the UI, so that each phase is
    // charged its own GPU time.
    bool finishPhases = false;
    bool quitOnEscape = false;
    std::function<float(float)> beforeStep;
    DebugOverlay overlay;
    std::vector<UiDrawer*> drawers;
    std::vector<UiDrawer*> drawersThisFrame;
    UiFontSet fonts;
    InputSink* sink = nullptr;
    FrameTimings timings;

    ~Impl() {
        // Each step is guarded because Open can give up at any stage. The order reverses creation:
        // ImGui's backends go before its context, and both before the OpenGL context and window
        // they use.
        if (imguiGl) ImGui_ImplOpenGL3_Shutdown();
        if (imguiSdl) ImGui_ImplSDL2_Shutdown();
        if (imgui) ImGui::DestroyContext();
        renderer.reset();  // its GL objects go while the context is still current
        input.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        g_windowOpen = false;
    }

    glm::ivec2 Drawable() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        return {w, h};
    }
    // Drawable pixels per window unit: a window 800 units wide with a 1600 pixel drawable gives 2.
    // A width of zero gives 1 instead of a division by zero.
    float PixelsPerPoint() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return w > 0 ? static_cast<float>(Drawable().x) / static_cast<float>(w) : 1.0f;
    }

    void PollEvents();
    void DrawUi(const World& world);
    Status Screenshot(const std::string& path) const;
    void RunFrame(World& world, float delta, const std::string& screenshot, std::string& error,
                  bool& ok);
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // Checked before any SDL call, because the SDL_Quit on the failure paths below would also shut
    // down SDL under the window already open.
    if (g_windowOpen) {
        error = "a window is already open";
        return nullptr;
    }
    // Mouse presses become touches of finger 0; touches also become mouse events, which the
    // input forwarding drops but ImGui uses.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // Probing for a display a user has not got makes the libraries print alarming lines of their
    // own ("XDG_RUNTIME_DIR is invalid"): the "no display" message must come first, and alone.
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        const bool x11 = SDL_getenv("DISPLAY") != nullptr;
        const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        if (!x11 && !wayland) {
            error = kNoDisplay;
            return nullptr;
        }
        // With only DISPLAY set, SDL is held to X11 so that it does not probe Wayland.
        if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        // No Impl exists yet, so the failures up to its creation must shut SDL down themselves.
        SDL_Quit();
        return nullptr;
    }
    // With neither X11 nor Wayland reachable, SDL falls back to its offscreen driver, which
    // would run without anyone seeing it: that is only wanted when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    // The offscreen and dummy drivers are accepted only if SDL_VIDEODRIVER names the same driver,
    // ignoring case.
    if (invisible && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        error = kNoDisplay;
        SDL_Quit();
        return nullptr;
    }
    // Set right before Impl is made, since its destructor clears the flag. From here on a plain
    // return is enough: destroying impl releases what has been created so far.
    g_windowOpen = true;
    auto impl = std::make_unique<Impl>();
    // Not fatal: the window opens without controllers.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("no game controller support: ") + SDL_GetError());

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // occluded outlines
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const glm::ivec2 size = CreationSize(options);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    impl->quitOnEscape = options.quitOnEscape;
    impl->vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (options.vsync && !impl->vsync)
        Log::Info(std::string("vsync unavailable (") + SDL_GetError() +
                  "); frames are paced by the target frame rate");

    // Needs the context made current above, as do the ImGui OpenGL backend and the glGetString
    // calls further down.
    impl->renderer = GlRenderer::Create(error);
    if (!impl->renderer) return nullptr;
    impl->input = std::make_unique<SdlInput>();

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    impl->imgui = true;
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini in the working directory
    ImGui::StyleColorsDark();
    ImGui::GetIO().Fonts->AddFontDefault();  // first, so debug windows keep ImGui's own font
    impl->fonts = UiFontSet::Load(*ImGui::GetIO().Fonts);
    impl->imguiSdl = ImGui_ImplSDL2_InitForOpenGL(impl->window, impl->context);
    // The OpenGL backend starts only if the SDL one did, so this one flag tells whether both are
    // up. If only the SDL backend started, the destructor shuts down just that one.
    impl->imguiGl = impl->imguiSdl && ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!impl->imguiGl) {
        error = "cannot start Dear ImGui on the OpenGL context";
        return nullptr;
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info(std::string("OpenGL ") + (version ? version : "?") + " on " +
              (device ? device : "?"));
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type, as deleting it through unique_ptr requires.
Window::~Window() = default;

// The sink is kept twice: the input forwarding gets it for events, and Impl uses its own copy to
// report lost focus. Impl checks its copy for null before each use.
void Window::SetInputSink(InputSink* sink) {
    impl_->sink = sink;
    impl_->input->SetSink(sink);
}
void Window::AddUiDrawer(UiDrawer& drawer) {
    impl_->drawers.push_back(&drawer);
}
// Removes every entry of this drawer. It may be called from inside DrawUi, which checks this list
// before each call.
void Window::RemoveUiDrawer(UiDrawer& drawer) {
    std::erase(impl_->drawers, &drawer);
}
DebugOverlay& Window::Overlay() {
    return impl_->overlay;
}
Renderer& Window::SceneRenderer() {
    return *impl_->renderer;
}
// The loop ends once the current frame is complete. Run clears the flag when it starts, so a
// request counts only during a run.
void Window::RequestQuit() {
    impl_->quit = true;
}
glm::ivec2 Window::ScreenSize() const {
    return impl_->Drawable();
}
const FrameTimings& Window::Timings() const {
    return impl_->timings;
}

void Window::Impl::PollEvents() {
    // Size and scale are read once and serve for all events of this poll.
    const glm::ivec2 screen = Drawable();
    const float ppp = PixelsPerPoint();
    const ImGuiIO& io = ImGui::GetIO();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // ImGui sees each event first. None of the branches below ends the handling, so F1 and
        // Escape reach the input forwarding too.
        ImGui_ImplSDL2_ProcessEvent(&e);
        if (e.type == SDL_QUIT) quit = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The release of a held press may go to another window, so touches are ended here and
            // not left down.
            input->CancelTouches();
            if (sink) sink->OnFocusLost();
        }
        // Some drivers (Mesa's software ones among them) keep the old back buffer size until
        // the context is made current again.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            SDL_GL_MakeCurrent(window, context);
        // Key repeats are ignored, or holding F1 would make the overlay flicker.
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F1)
            overlay.visible = !overlay.visible;
        if (e.type == SDL_KEYDOWN && quitOnEscape && e.key.keysym.sym == SDLK_ESCAPE) quit = true;
        // ImGui's capture flags go along with the event. ImGui works them out in NewFrame, so they
        // reflect its windows as of the previous frame.
        input->Handle(e, screen, ppp, io.WantCaptureMouse, io.WantCaptureKeyboard);
    }
}

void Window::Impl::DrawUi(const World& world) {
    // Both backends must begin their frame before ImGui::NewFrame, which uses the display size and
    // input they supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    UiFrame frame;
    frame.screenSize = Drawable();
    // With a 1600 by 1200 drawable on an 800 by 600 window this is 0.5, and ToImGui maps screen
    // point (100, 1000) to (50, 100).
    frame.pointsPerPixel = 1.0f / PixelsPerPoint();
    frame.fonts = &fonts;
    frame.targetTexture = [this](std::string_view name) -> void* {
        return reinterpret_cast<void*>(static_cast<std::uintptr_t>(renderer->TargetTexture(name)));
    };
    // A drawer may remove itself (or another) while drawing.
    drawersThisFrame = drawers;
    // Walks a copy, so changes to the list cannot upset the loop, and skips drawers no longer in
    // the live list. A drawer added meanwhile is first called next frame. The background draw list
    // lies behind all ImGui windows.
    for (UiDrawer* d : drawersThisFrame)
        if (std::find(drawers.begin(), drawers.end(), d) != drawers.end())
            d->DrawUi(ImGui::GetBackgroundDrawList(), frame);
    // The timings shown end with the previous frame, since RunFrame adds this frame's only after
    // the swap.
    overlay.Draw(world, timings, renderer->LastFrameStats());
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// Reads the back buffer, so it must run after drawing and before the swap, which leaves that
// buffer's content undefined.
Status Window::Impl::Screenshot(const std::string& path) const {
    const glm::ivec2 size = Drawable();
    RgbaImage image{size.x, size.y,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
    std::vector<std::uint8_t> rows(image.pixels.size());
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // OpenGL rows run bottom-up; PNG rows top-down. The window is opaque whatever alpha says.
    const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
    // In a 600 row image, row 0 is copied from OpenGL row 599. Alpha is every fourth byte, from
    // index 3.
    for (int y = 0; y < size.y; ++y) {
        std::uint8_t* dst = image.pixels.data() + stride * y;
        std::copy_n(rows.data() + stride * (size.y - 1 - y), stride, dst);
        for (std::size_t x = 3; x < stride; x += 4) dst[x] = 255;
    }
    return WritePng(path, image);
}

void Window::Impl::RunFrame(World& world, float delta, const std::string& screenshot,
                            std::string& error, bool& ok) {
    const auto t0 = WallClock::now();
    PollEvents();
    const glm::ivec2 screen = Drawable();
    // Set before the step, so world code sees the size this frame is drawn at.
    ScreenOf(world).SetSize(screen);

    // --- simulate
    StepProbe& probe = *world.GetService<StepProbe>();
    // Taken before the beforeStep hook, so the hook's cost counts as step time.
    const auto t1 = WallClock::now();
    // The hook's result replaces delta and goes to the world as it is, without the maxFrameDelta
    // limit applied in Run.
    if (beforeStep) delta = beforeStep(delta);
    probe.BeginStep(t1);
    world.Step(delta);
    const auto t2 = WallClock::now();

    // --- draw the scene, then the UI on top
    renderer->Render(world);
    // OpenGL commands are queued, so without this wait their cost could show up in a later phase,
    // such as the swap.
    if (finishPhases) glFinish();
    const auto t3 = WallClock::now();
    DrawUi(world);
    if (finishPhases) glFinish();
    const auto t4 = WallClock::now();
    if (!screenshot.empty()) {
        // A failure here makes Run return false, but the frame is still swapped and timed.
        if (const Status shot = Screenshot(screenshot); !shot) {
            error = shot.Message();
            ok = false;
        }
    }
    // Captures queued in the world's ScreenCapture are taken after the UI, so they include it.
    // Their failures are only logged and leave Run's result alone.
    if (auto* capture = world.GetService<ScreenCapture>(); capture && capture->HasPending())
        for (const std::string& path : capture->Take())
            if (const Status shot = Screenshot(path); !shot)
                Log::Error("screen capture: " + shot.Message());
    SDL_GL_SwapWindow(window);
    const auto t5 = WallClock::now();

    // Work covers the whole frame from polling to swap but not the pacing wait, which the frame
    // time in Run does include. Swap time starts at t4 and so also contains the writing of
    // screenshots.
    timings.work.Add(Seconds(t0, t5));
    timings.workHistory.Add(Seconds(t0, t5));
    timings.step.Add(Seconds(t1, t2));
    timings.physics.Add(probe.PhysicsSeconds());
    timings.physicsSteps.Add(probe.PhysicsSteps());
    timings.render.Add(Seconds(t2, t3));
    timings.ui.Add(Seconds(t3, t4));
    timings.swap.Add(Seconds(t4, t5));
    ++timings.frames;
}

bool Window::Run(World& world, const RunOptions& options, std::string& error) {
    Impl& m = *impl_;
    // Services are added only where missing, so a world that is run again keeps its own. RunFrame
    // uses StepProbe without a null check and relies on this.
    if (!world.GetService<Screen>()) world.AddService<Screen>(m.Drawable());
    if (!world.GetService<StepProbe>()) world.AddService<StepProbe>();
    if (!world.GetService<ScreenCapture>()) world.AddService<ScreenCapture>();
    world.DeviceInfo().platform = PlatformKind::Desktop;
    m.quit = false;
    m.finishPhases = options.finishPhases;
    m.beforeStep = options.beforeStep;
    bool ok = true;
    auto last = WallClock::now();
    FramePacer pacer(last);
    for (long long frame = 0; !m.quit; ++frame) {
        const auto start = WallClock::now();
        const double real = Seconds(last, start);
        last = start;
        // The first frame has no predecessor, and its near-zero time would distort the statistics.
        if (frame > 0) {
            m.timings.frame.Add(real);
            m.timings.frameHistory.Add(real);
        }
        // A positive fixedFrameDelta is used for every frame. Otherwise real time is capped: with
        // a maxFrameDelta of 0.1, a stall of 0.5 seconds advances the world by only 0.1.
        const float delta =
            options.fixedFrameDelta > 0.0f
                ? options.fixedFrameDelta
                : static_cast<float>(std::min(real, static_cast<double>(options.maxFrameDelta)));
        // With maxFrames 3 the last frame is number 2, counted from 0. Zero or less means no
        // limit, and then screenshotPath is not used.
        const bool lastFrame = options.maxFrames > 0 && frame + 1 >= options.maxFrames;
        m.RunFrame(world, delta, lastFrame ? options.screenshotPath : std::string(), error, ok);
        // Leaves before the pacing, so the final frame is not followed by a wait.
        if (lastFrame || world.DeviceInfo().quitRequested) break;

        // --- pace the loop when the display does not
        const int fps = world.DeviceInfo().targetFrameRate;
        // The rate is read every frame, so the world can change it while running: 50 gives a
        // period of 20 ms. At zero or less there is no wait.
        if (!m.vsync && fps > 0) {
            const auto period = std::chrono::duration_cast<WallClock::duration>(
                std::chrono::duration<double>(1.0 / fps));
            FramePacer::WaitUntil(pacer.Next(period, WallClock::now()));
        }
    }
    // Ends presses still held when the loop stops, and tells the sink as if focus were lost, so
    // that none carries over into a later run.
    m.input->CancelTouches();
    if (m.sink) m.sink->OnFocusLost();
    return ok;
}

}  // namespace platform
