// vyr view: a debug command for the window back end alone, on a small test scene (primitives, a
// ground plane with a river area, a moving and attacking unit, a dying unit, particles, lines,
// sprites and a minimap camera), with --frames and --screenshot so it can be checked under Xvfb,
// and --print-input to see what the window delivers before any game input code.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "errors.h"
#include "options.h"
#include "output_file.h"

#ifdef VYR_HAS_WINDOW
#include <imgui.h>

#include "platform/animation/animator.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/window/input_sink.h"
#include "platform/window/ui_drawer.h"
#include "platform/window/window.h"
#endif

namespace vyr_app {
namespace {

#ifdef VYR_HAS_WINDOW
using namespace platform;

// The circle's radius in world units, used by Orbit to move the hero and by BuildScene to draw the
// path line, so both follow the same circle. The centre offset of 2 on z is written out in both
// places and has to be changed in both.
constexpr float kOrbitRadius = 6.0f;

// Walks a circle around the centre, facing where it goes.
class Orbit : public Component {
  public:
    float speed = 0.6f;  // radians per second
  protected:
    void Update() override {
        // The angle comes from the world's clock, not from summed deltas, so the position depends
        // on time alone. At time 0 the object stands at (6, 0, 2), and at 0.6 radians per second
        // one lap takes about 10.5 seconds. A position set elsewhere is overwritten at the next
        // update.
        const float a = static_cast<float>(world().Time().time) * speed;
        const glm::vec3 p(kOrbitRadius * std::cos(a), 0.0f, kOrbitRadius * std::sin(a) + 2.0f);
        // The direction is the derivative of the position by the angle, so it is the walking
        // direction while speed is positive: at angle 0 it points along +z.
        transform().SetPositionAndRotation(p, LookRotation({-std::sin(a), 0.0f, std::cos(a)}));
    }
};

// Sets animator triggers on a fixed beat: the pose mapping turns them into motion.
class TriggerBeat : public Component {
  public:
    std::vector<std::pair<float, std::string>> beats;  // (seconds into the cycle, trigger)
    // Length of the repeating cycle in seconds. Update divides by it, so it must not be zero.
    float cycle = 1.0f;

  protected:
    void Update() override {
        // The frame covers the time after `before` up to and including `now`. Neighbouring frames
        // share only the boundary, and a frame with a delta of zero covers nothing, so no beat
        // fires in it.
        const double now = world().Time().time, before = now - world().Time().deltaTime;
        for (const auto& [at, trigger] : beats) {
            // k picks the latest repetition of this beat that is not after now. With at 0.3, cycle
            // 1, now 2.31 and a delta of 0.02, k is floor(2.01) = 2 and the beat falls at 2.3,
            // after 2.29, so it fires; a frame later `before` is 2.31 and it does not fire again.
            const double k = std::floor((now - at) / cycle);
            // A beat fires at most once per update, even when a long frame spans several cycles.
            // The Animator is used without a null check, so the object must have one.
            if (at + k * cycle > before) GetComponent<Animator>()->SetTrigger(trigger);
        }
    }
};

class ViewUi : public UiDrawer {
  public:
    void DrawUi(ImDrawList* list, const UiFrame& frame) override {
        // The square is 200 pixels wide, so starting 210 pixels from the right edge leaves a
        // margin of 10. ToImGui turns screen pixels into the coordinates the draw list takes.
        const glm::vec2 corner = frame.ToImGui({static_cast<float>(frame.screenSize.x) - 210.0f,
                                                static_cast<float>(frame.screenSize.y) - 10.0f});
        // 200 is also the size of the minimap camera's target, so the picture is shown at one
        // texel per screen pixel. The factor turns pixels into ImGui's points.
        const float side = 200.0f * frame.pointsPerPixel;
        list->AddRectFilled(ImVec2(corner.x - 4, corner.y - 4),
                            ImVec2(corner.x + side + 4, corner.y + side + 4),
                            IM_COL32(20, 20, 30, 220), 6.0f);
        // The name must equal the targetTexture that BuildScene gives the minimap camera. While
        // there is no such texture, only the dark backing is drawn. The texture coordinates run
        // from (0, 1) to (1, 0), which turns the picture upside down relative to the texture's
        // rows.
        if (void* tex = frame.targetTexture("minimap"))
            list->AddImage(tex, ImVec2(corner.x, corner.y),
                           ImVec2(corner.x + side, corner.y + side), ImVec2(0, 1), ImVec2(1, 0));
        const glm::vec2 label = frame.ToImGui({12.0f, 30.0f});
        list->AddText(ImVec2(label.x, label.y), IM_COL32(255, 255, 255, 230),
                      "vyr view - F1: debug overlay");
    }
};

// Prints what the window delivers, one line per event, for checking the input path.
class PrintingSink : public InputSink {
  public:
    void OnTouch(int finger, ui::TouchPhase phase, const glm::vec2& p) override {
        // Indexed by the numeric value of the touch phase, so the order of these names must follow
        // the order of the enumerators.
        static const char* const kPhases[] = {"began", "moved", "stationary", "ended", "canceled"};
        std::printf("input: touch %d %s %.0f %.0f\n", finger, kPhases[static_cast<int>(phase)], p.x,
                    p.y);
    }
    void OnKey(std::string_view name, bool down) override {
        // A string_view need not end in a zero byte, so the length is passed as the precision of
        // %.*s, which takes an int. The other handlers print their names in the same way.
        std::printf("input: key %.*s %s\n", static_cast<int>(name.size()), name.data(),
                    down ? "down" : "up");
    }
    void OnMouseButton(std::string_view name, bool down, const glm::vec2& p) override {
        std::printf("input: mouse %.*s %s %.0f %.0f\n", static_cast<int>(name.size()), name.data(),
                    down ? "down" : "up", p.x, p.y);
    }
    void OnMouseWheel(float steps) override { std::printf("input: wheel %.1f\n", steps); }
    void OnGamepadStick(std::string_view stick, const glm::vec2& v) override {
        std::printf("input: stick %.*s %.2f %.2f\n", static_cast<int>(stick.size()), stick.data(),
                    v.x, v.y);
    }
    void OnGamepadTrigger(std::string_view trigger, float v) override {
        std::printf("input: trigger %.*s %.2f\n", static_cast<int>(trigger.size()), trigger.data(),
                    v);
    }
    void OnGamepadButton(std::string_view button, bool down) override {
        std::printf("input: button %.*s %s\n", static_cast<int>(button.size()), button.data(),
                    down ? "down" : "up");
    }
};

// Creates a named object with a mesh at a world position and returns it, so that BuildScene can
// add components or adjust the renderer afterwards.
GameObject& Primitive(World& world, const char* name, PrimitiveShape shape, glm::vec3 pos,
                      glm::vec4 color, glm::vec3 size = glm::vec3(1.0f)) {
    GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(pos);
    o.AddComponent<MeshRenderer>(shape, color, size);
    return o;
}

// Fills an empty world with the test scene. Some names are looked up elsewhere: the overlay line
// in RunView finds the object "Hero", and ViewUi asks for the texture "minimap".
void BuildScene(World& world) {
    GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag(Camera::kMainCameraTag);
    cam.transform().SetPosition({0.0f, 15.0f, -15.0f});
    cam.transform().LookAt({0.0f, 0.0f, 2.5f});
    Camera& main = cam.AddComponent<Camera>();
    main.fieldOfView = 50.0f;

    GameObject& mini = world.CreateObject("Minimap Camera");
    mini.SetTag("MinimapCamera");
    // The camera looks straight down from above the ground's centre. The second vector gives +z as
    // the picture's up, because the usual up axis, y, would be parallel to the view direction and
    // leave the turn undefined.
    mini.transform().SetPositionAndRotation({0.0f, 40.0f, 2.0f},
                                            LookRotation({0, -1, 0}, {0, 0, 1}));
    Camera& minimap = mini.AddComponent<Camera>();
    minimap.projection = Projection::Orthographic;
    // Half of the ground's 28 units.
    minimap.orthographicSize = 14.0f;
    minimap.targetTexture = "minimap";
    minimap.targetSize = {200, 200};
    minimap.backgroundColor = {0.05f, 0.05f, 0.08f, 1.0f};
    minimap.depth = -1.0f;

    Primitive(world, "Ground", PrimitiveShape::Plane, {0, 0, 2}, {0.32f, 0.5f, 0.3f, 1},
              {28, 1, 28});
    GameObject& river = world.CreateObject("River");
    // Flat things lie at slightly different heights so that they do not fight over the same depth:
    // ground at 0, river at 0.02, the hero's ring at 0.05 and the orbit line at 0.06.
    river.transform().SetPosition({0.0f, 0.02f, 2.0f});
    auto& water = river.AddComponent<MeshRenderer>(PrimitiveShape::Polygon,
                                                   glm::vec4(0.2f, 0.45f, 0.85f, 0.8f));
    // The outline follows one bank from x -14 to 14 and comes back along the other, so it is a
    // single closed band across the whole width of the ground. Points put out of this order would
    // make it cross itself.
    water.SetPolygon({{-14, 5},
                      {-6, 2},
                      {0, 1.5f},
                      {6, -2},
                      {14, -5},
                      {14, -2},
                      {6, 1},
                      {0, 4},
                      {-6, 5},
                      {-14, 8}});
    water.lit = false;

    Primitive(world, "Tower", PrimitiveShape::Cylinder, {-5, 1.5f, 6}, {0.75f, 0.75f, 0.8f, 1},
              {1.4f, 1.5f, 1.4f});
    Primitive(world, "Crate", PrimitiveShape::Box, {5, 0.75f, 7}, {0.8f, 0.35f, 0.25f, 1},
              {1.5f, 1.5f, 1.5f});
    Primitive(world, "Orb", PrimitiveShape::Sphere, {0, 1.0f, 9}, {0.9f, 0.8f, 0.3f, 1},
              glm::vec3(2.0f));
    GameObject& ghost = Primitive(world, "Ghost", PrimitiveShape::Box, {2.5f, 1.0f, -1},
                                  {0.6f, 0.9f, 1.0f, 1}, glm::vec3(2.0f));
    ghost.GetComponent<MeshRenderer>()->opacity = 0.45f;

    GameObject& hero =
        Primitive(world, "Hero", PrimitiveShape::Capsule, {0, 0, 0}, {0.95f, 0.75f, 0.2f, 1});
    // Orbit keeps the hero's origin at height 0, at its feet, so the mesh is raised instead of the
    // object. The minion does the same with 0.6, to match its height scale of 0.6.
    hero.GetComponent<MeshRenderer>()->center = {0, 1, 0};
    hero.AddComponent<Orbit>();
    // TriggerBeat fetches the Animator from its own object on each beat that fires, so the two
    // components belong together here and on the minion.
    auto& heroAnim = hero.AddComponent<Animator>();
    heroAnim.AddPoseOnTrigger("AUTO_ATTACK", Pose::Swing, 0.4f);
    auto& heroBeat = hero.AddComponent<TriggerBeat>();
    // With the default cycle of one second the swing runs from 0.3 to 0.7, so it is over before
    // the next trigger at 1.3.
    heroBeat.beats = {{0.3f, "AUTO_ATTACK"}};
    // The ring and the icon are children of the hero and have local positions, so they move along
    // with Orbit without code of their own.
    GameObject& marker = world.CreateObject("Hero marker", &hero.transform());
    marker.transform().SetLocalPosition({0, 0.05f, 0});
    auto& ring = marker.AddComponent<SpriteRenderer>("ring", glm::vec4(0.3f, 1.0f, 0.4f, 0.9f),
                                                     glm::vec2(1.8f));
    // The ring must not turn toward the camera, as it marks the ground under the hero.
    ring.billboard = false;
    GameObject& icon = world.CreateObject("Hero icon", &hero.transform());
    icon.transform().SetLocalPosition({0, 2.7f, 0});
    icon.AddComponent<SpriteRenderer>("diamond", glm::vec4(1.0f, 0.9f, 0.2f, 1.0f),
                                      glm::vec2(0.6f));

    GameObject& minion = Primitive(world, "Minion", PrimitiveShape::Capsule, {-2.5f, 0, 2},
                                   {0.8f, 0.25f, 0.25f, 1}, {0.8f, 0.6f, 0.8f});
    minion.GetComponent<MeshRenderer>()->center = {0, 0.6f, 0};
    auto& minionAnim = minion.AddComponent<Animator>();
    minionAnim.AddPoseOnTrigger("DEAD", Pose::Slump, 0.6f, PoseEnd::Hold);
    minionAnim.AddPoseOnTrigger("RESPAWN", Pose::Rest, 0.0f);
    auto& minionBeat = minion.AddComponent<TriggerBeat>();
    minionBeat.cycle = 3.0f;
    // In each cycle of 3 seconds the minion slumps from 1.0 to 1.6, is held in that pose until
    // 2.5, and then goes back to rest at once because the rest pose has a length of 0. The next
    // slump starts at 4.0.
    minionBeat.beats = {{1.0f, "DEAD"}, {2.5f, "RESPAWN"}};

    GameObject& path = world.CreateObject("Orbit path");
    auto& line = path.AddComponent<LineRenderer>();
    line.loop = true;
    line.width = 0.12f;
    line.color = {1.0f, 1.0f, 1.0f, 0.6f};
    std::vector<glm::vec3> circle;
    // 48 points stand 7.5 degrees apart and the last is at 352.5 degrees. The starting point is
    // not repeated, since line.loop closes the gap.
    for (int i = 0; i < 48; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 48.0f;
        circle.push_back({kOrbitRadius * std::cos(a), 0.06f, kOrbitRadius * std::sin(a) + 2.0f});
    }
    line.SetPositions(std::move(circle));

    GameObject& fountain = world.CreateObject("Fountain");
    // The top of the crate: its box is 1.5 high and centred at 0.75.
    fountain.transform().SetPosition({5, 1.5f, 7});
    ParticleSettings fx;
    // 60 particles per second that live 1.6 seconds each make about 96 alive at a time once the
    // fountain is running.
    fx.rateOverTime = 60.0f;
    fx.lifetime = 1.6f;
    fx.startSpeedMin = 3.0f;
    fx.startSpeedMax = 4.5f;
    fx.spreadDegrees = 18.0f;
    fx.gravity = {0, -5.0f, 0};
    fx.startColor = {1.0f, 0.6f, 0.2f, 1.0f};
    // The end colour has an alpha of 0, so particles fade out instead of vanishing at full
    // strength.
    fx.endColor = {1.0f, 0.2f, 0.1f, 0.0f};
    fx.startSize = 0.35f;
    fx.endSize = 0.1f;
    fx.playOnAwake = true;
    fountain.AddComponent<ParticleEmitter>(fx);
}

// Returns 2 for bad arguments, 1 when the window cannot be opened or the run fails, and 0
// otherwise, help included.
int RunView(const std::vector<std::string>& args) {
    Options opt("view");
    opt.Value("--frames N", "frames to run before closing (0: until the window is closed)", "0")
        .Value("--screenshot FILE", "write the last frame to this PNG file (needs --frames)")
        .Value("--width W", "window width in points", "1280")
        .Value("--height H", "window height in points", "720")
        .Flag("--fullscreen", "fullscreen at the desktop's resolution")
        .Flag("--overlay", "show the debug overlay from the start (F1 toggles it)")
        .Value("--fixed-delta SECONDS",
               "advance the world by exactly this many seconds per frame (0: real time)", "0")
        .Value("--fps F", "target frame rate when vsync is unavailable (0: as fast as possible)",
               "60")
        .Flag("--print-input", "print every input event the window delivers");
    if (!opt.Parse(args)) return 2;
    if (opt.HelpShown()) return 0;
    // All the numbers are read before any is tested, so one run reports every bad value and not
    // just the first.
    const auto frames = opt.Integer("--frames", 0, 1000000000);
    const auto width = opt.Integer("--width", 64, 16384);
    const auto height = opt.Integer("--height", 64, 16384);
    const auto fixedDelta = opt.Number("--fixed-delta", 0.0, 1.0);
    const auto fps = opt.Integer("--fps", 0, 1000);
    if (!frames || !width || !height || !fixedDelta || !fps) return 2;
    if (opt.Has("--screenshot") && *frames == 0) {
        WriteError(
            "vyr view: --screenshot needs --frames N (the screenshot is of the last frame)\n");
        return 2;
    }
    // Done before the window opens, so that a refused path does not cost a whole run. A value here
    // is the exit code to return.
    if (const auto refused = RefuseUnwritable("view", "--screenshot", opt.Get("--screenshot")))
        return *refused;

    WindowOptions wo;
    wo.title = "vyr view";
    wo.width = static_cast<int>(*width);
    wo.height = static_cast<int>(*height);
    wo.fullscreen = opt.Has("--fullscreen");
    std::string error;
    std::unique_ptr<Window> window = Window::Open(wo, error);
    if (!window) {
        WriteError("vyr view: ", error, "\n");
        return 1;
    }
    World world(WorldOptions{1});
    // The option's 0 stands for no limit, which the world takes as -1.
    world.DeviceInfo().targetFrameRate = *fps == 0 ? -1 : static_cast<int>(*fps);
    BuildScene(world);
    ViewUi ui;
    window->AddUiDrawer(ui);
    PrintingSink printer;
    if (opt.Has("--print-input")) {
        // Line buffering makes each event appear as it happens even when stdout goes to a pipe or
        // a file.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        // The window gets a pointer, so printer has to live for as long as events are delivered
        // during Run.
        window->SetInputSink(&printer);
    }
    window->Overlay().visible = opt.Has("--overlay");
    // The lambda keeps a reference to the world and uses the result of Find unchecked, so an
    // object named "Hero" has to exist whenever the overlay asks for its lines.
    window->Overlay().AddLines([&world](std::vector<std::string>& lines) {
        lines.push_back("orbit: hero at x " +
                        std::to_string(world.Find("Hero")->transform().Position().x));
    });

    RunOptions ro;
    ro.maxFrames = *frames;
    ro.fixedFrameDelta = static_cast<float>(*fixedDelta);
    ro.screenshotPath = opt.Get("--screenshot");
    const bool ok = window->Run(world, ro, error);

    // The timing line is printed for a failed run too; only then is the error reported.
    const FrameTimings& t = window->Timings();
    std::printf(
        "vyr view: %lld frames, %dx%d; mean over the last %zu: frame %.2f ms, work %.2f ms "
        "(step %.3f ms of which physics %.3f ms over %.2f steps, draw %.2f ms, ui %.2f ms, swap "
        "%.2f ms)\n",
        t.frames, window->ScreenSize().x, window->ScreenSize().y,
        std::min<std::size_t>(static_cast<std::size_t>(t.frames), FrameTimings::kWindow),
        t.frame.Mean() * 1e3, t.work.Mean() * 1e3, t.step.Mean() * 1e3, t.physics.Mean() * 1e3,
        t.physicsSteps.Mean(), t.render.Mean() * 1e3, t.ui.Mean() * 1e3, t.swap.Mean() * 1e3);
    if (!ok) {
        WriteError("vyr view: ", error, "\n");
        return 1;
    }
    if (!ro.screenshotPath.empty()) std::printf("vyr view: wrote %s\n", ro.screenshotPath.c_str());
    return 0;
}
#else
// Same signature as the full version, so the registration below compiles in both builds and the
// command stays listed in the help.
int RunView(const std::vector<std::string>&) {
    WriteError("vyr view: this build has no window back end (configure with -DVYR_WINDOW=ON)\n");
    return 1;
}
#endif

// Its constructor adds the command to Commands() during static initialisation, before main looks
// commands up. The list is a static inside that function, so it exists by then whatever order the
// source files are initialised in.
const RegisterCommand kView{Command{
    "view", "debug: the window back end on a test scene (drawing, --print-input)", RunView}};

}  // namespace
}  // namespace vyr_app
