// vyr play: the game in a window. Starts a match on the jungle map with the player's hero,
// the match camera, the movement joystick and the ability bar; mouse drags act as touches, WASD
// and the arrow keys walk the hero, 1 2 3 4 5 Q E F and Space cast, F1 shows the debug overlay,
// Escape quits. --camera-mode and --camera-sensitivity store the camera settings in the user's
// preferences. --frames and --screenshot make scripted runs; at exit it prints where the local
// hero started and ended, and the mean frame times.
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "errors.h"
#include "match_options.h"
#include "output_file.h"
#include "replay_options.h"

#ifdef VYR_HAS_WINDOW
#include "actors/hero/VYR_Hero_Actor.h"
#include "camera/CameraPreferences.h"
#include "content/map/map_vocabulary.h"
#include "content/play/play_scene.h"
#include "core/settings/PlayerPreferences.h"
#include "core/types/EnumNames.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/replay/input_tape_deck.h"
#include "platform/scene/world.h"
#include "platform/window/input_bridge.h"
#include "platform/window/navmesh_outline.h"
#include "platform/window/ui_canvas_drawer.h"
#include "platform/window/window.h"
#endif

namespace vyr_app {
namespace {

#ifdef VYR_HAS_WINDOW
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Camera::kMaxCameraSensitivity;

std::optional<VYR::Camera::CameraType> CameraModeChoice(const std::string& mode) {
    if (mode.empty()) return std::nullopt;
    return mode == "offset" ? VYR::Camera::CameraType::FixedOffset
                            : VYR::Camera::CameraType::FixedCentered;
}

void AddOverlayLines(platform::DebugOverlay& overlay, platform::World& world,
                     const platform::Ref<VYR_Hero_Actor>& local,
                     const platform::CanvasUiDrawer& ui) {
    overlay.AddLines([&world, local, &ui](std::vector<std::string>& lines) {
        int heaven = 0, hell = 0, alive = 0;
        const auto heroes = world.FindComponents<VYR_Hero_Actor>();
        for (const VYR_Hero_Actor* h : heroes) {
            (h->Team() == ::Team::HEAVEN ? heaven : hell) += 1;
            alive += h->IsAlive() ? 1 : 0;
        }
        lines.push_back("heroes: " + std::to_string(heroes.size()) + " (HEAVEN " +
                        std::to_string(heaven) + ", HELL " + std::to_string(hell) + ", alive " +
                        std::to_string(alive) + ")");
        if (const VYR_Hero_Actor* h = local.Get()) {
            char text[160];
            const glm::vec2 p = h->Position();
            const std::uint32_t layer = h->CurrentNavigationLayer();
            std::snprintf(text, sizeof text, "local hero at (%.1f, %.1f) on %s, %s", p.x, p.y,
                          std::string(VYR::Content::AreaLabel(layer)).c_str(),
                          h->IsMoving() ? "moving" : "standing");
            lines.push_back(text);
        }
        if (const auto* nav = world.GetService<platform::Navigation>(); nav && nav->Mesh())
            lines.push_back("navmesh: " + std::to_string(nav->Mesh()->PolygonCount()) +
                            " polygons (outline drawn)");
        lines.push_back("ui: " + std::to_string(ui.LastFrameStats().canvases) + " canvases, " +
                        std::to_string(ui.LastFrameStats().graphics) + " graphics");
    });
}

/// The options a played match is made of, all kept in its replay file: the screen size too,
/// since touches land on the HUD by their pixel position.
const std::vector<std::string>& PlayMatchNames() {
    static const std::vector<std::string> names =
        MatchOptionNames({"--width", "--height", "--view", "--sparring"});
    return names;
}

void DeclareOptions(Options& opt) {
    AddMatchOptions(opt);
    opt.Value("--width W", "window width in points", "1280")
        .Value("--height H", "window height in points", "720")
        .Flag("--fullscreen", "fullscreen at the desktop's resolution")
        .Value("--frames N", "frames to run before closing (0: until the window is closed)", "0")
        .Value("--screenshot FILE", "write the last frame to this PNG file (needs --frames)")
        .Value("--fps F", "target frame rate when vsync is unavailable (0: as fast as possible)",
               "60")
        .Value("--fixed-delta SECONDS",
               "advance the world by exactly this many seconds per frame (0: real time)", "0")
        .Value("--view MODE",
               "main camera: follow (the hero), monster (the river monster's pit), mid (the "
               "middle of the Mid lane, between its outer towers) or overview (the whole map)",
               "follow")
        .Flag("--overlay", "show the debug overlay from the start (F1 toggles it)")
        .Flag("--finish-phases",
              "debug: wait for the GL driver between the draw phases, so their timings are "
              "what each costs (slower)")
        .Value("--camera-mode centered|offset",
               "store the camera mode: centered (the stick pans while held) or offset (the "
               "stick sets a lasting offset; sensitivity 1)")
        .Value("--camera-sensitivity N",
               "store the camera stick's sensitivity, 0 to 10 (centered mode)")
        .Flag("--sparring",
              "a training match: an enemy hero that never moves, attacks or casts stands just in "
              "front of the local hero (in place of the enemy's AI copy of the player's hero)")
        .Value("--record FILE",
               "write a replay of the match (its options, seed, input and frame times) to FILE "
               "when the window closes")
        .Value("--replay FILE",
               "show the match recorded in FILE (by vyr play or vyr simulate --record): the "
               "input comes from the file, not the devices")
        .Notes(
            "controls:\n"
            "  move         drag in the lower left, or WASD / arrow keys\n"
            "  abilities    press a button of the ability bar (lower right), drag to aim, release\n"
            "               to cast; release over the red X to cancel; hold still to read it\n"
            "  1 2 3        cast the hero's abilities (in queen mode: Solar Burst, Gravity Eye)\n"
            "  4 5          the first / second sub-ability shown (Adae's stances, warps)\n"
            "  Q  speed boost      E  recall\n"
            "  Space        auto-attack (keys aim from the hero towards the mouse pointer)\n"
            "  F            the auto-attack goes for minions first (until the next attack press)\n"
            "  +            (on a button) spend an ability point on that ability\n"
            "  M            hurt the river monster (a test key)\n"
            "  F1           debug overlay                  Esc  quit\n");
}

int RunPlay(const std::vector<std::string>& args) {
    Options commandLine("play");
    DeclareOptions(commandLine);
    if (!commandLine.Parse(args)) return 2;
    if (commandLine.HelpShown()) return 0;
    // A replay's match options come from its file; the command line keeps the rest.
    std::optional<VYR::Content::ReplayFile> replay;
    Options fromFile("play");
    DeclareOptions(fromFile);
    if (commandLine.Has("--replay")) {
        std::vector<std::string> refused = PlayMatchNames();
        refused.insert(refused.end(), {"--record", "--fixed-delta", "--fullscreen"});
        replay = LoadReplay(commandLine, {"play", "simulate"}, refused);
        if (!replay) return 2;
        std::optional<std::vector<std::string>> replayArgs =
            ReplayArguments(commandLine, *replay, PlayMatchNames(),
                            {"--data", "--frames", "--screenshot", "--fps", "--camera-mode",
                             "--camera-sensitivity"});
        if (!replayArgs) return 2;
        for (const char* flag : {"--overlay", "--finish-phases"})
            if (commandLine.Has(flag)) replayArgs->push_back(flag);
        if (!fromFile.Parse(*replayArgs)) {
            WriteError("vyr play: cannot replay ", commandLine.Get("--replay"),
                       ": its options are not valid (above)\n");
            return 2;
        }
    }
    const Options& opt = replay ? fromFile : commandLine;
    const auto choice = ReadMatchOptions(opt);
    const auto view = opt.Choice("--view", {"follow", "monster", "mid", "overview"});
    const auto width = opt.Integer("--width", 64, 16384);
    const auto height = opt.Integer("--height", 64, 16384);
    const auto frames = opt.Integer("--frames", 0, 1000000000);
    const auto fps = opt.Integer("--fps", 0, 1000);
    const auto fixedDelta = opt.Number("--fixed-delta", 0.0, 1.0);
    const auto cameraMode = opt.Has("--camera-mode")
                                ? opt.Choice("--camera-mode", {"centered", "offset"})
                                : std::optional<std::string>("");
    const auto sensitivity = opt.Has("--camera-sensitivity")
                                 ? opt.Integer("--camera-sensitivity", 0, kMaxCameraSensitivity)
                                 : std::optional<std::int64_t>(-1);
    if (!choice || !view || !width || !height || !frames || !fps || !fixedDelta || !cameraMode ||
        !sensitivity)
        return 2;
    // A replay runs its taped frames, or the first --frames of them.
    const long long runFrames =
        replay && (!opt.Has("--frames") || *frames == 0 ||
                   static_cast<std::uint64_t>(*frames) > replay->tape.FrameCount())
            ? static_cast<long long>(replay->tape.FrameCount())
            : *frames;
    const std::string record = opt.Get("--record");
    if (opt.Has("--screenshot") && runFrames == 0) {
        WriteError(
            "vyr play: --screenshot needs --frames N (the screenshot is of the last frame)\n");
        return 2;
    }
    // Before the window opens and the frames run: their results could not be kept.
    for (const auto& [option, path] :
         {std::pair{"--record", record}, {"--screenshot", opt.Get("--screenshot")}})
        if (const auto refused = RefuseUnwritable("play", option, path)) return *refused;

    platform::WindowOptions wo;
    wo.title = replay ? "vyr (replay of " + commandLine.Get("--replay") + ")" : "vyr";
    wo.width = static_cast<int>(*width);
    wo.height = static_cast<int>(*height);
    wo.fullscreen = opt.Has("--fullscreen");
    wo.quitOnEscape = true;  // until the front end's menus take the key
    std::string error;
    std::unique_ptr<platform::Window> window = platform::Window::Open(wo, error);
    if (!window) {
        WriteError("vyr play: ", error,
                   "\nvyr play needs a display; use `vyr simulate` to run a match without one\n");
        return 1;
    }

    platform::World world(platform::WorldOptions{choice->seed});
    world.DeviceInfo().targetFrameRate = *fps == 0 ? -1 : static_cast<int>(*fps);
    world.DeviceInfo().platform = platform::PlatformKind::Desktop;
    // Before the scene: whatever the devices hand the world from the first frame on is taped.
    platform::InputTapeDeck* deck = nullptr;
    if (!record.empty()) deck = &platform::InputTapeDeck::StartRecording(world);
    if (replay) deck = &platform::InputTapeDeck::StartPlaying(world, replay->tape);
    // The camera choices are stored as the settings panel stores them, then read by the rig.
    auto& prefs = world.AddService<VYR::PlayerPreferences>(platform::Preferences::DefaultFile());
    if (const platform::Status stored = VYR::Camera::StoreCameraSettings(
            prefs, CameraModeChoice(*cameraMode),
            *sensitivity < 0 ? std::nullopt : std::optional<std::int32_t>(*sensitivity));
        !stored) {
        WriteError("vyr play: ", stored.Message(), "\n");
        return 2;
    }
    VYR::Content::PlaySceneOptions po;
    po.match = choice->match;
    po.overview = *view == "overview";
    po.sparringPartner = opt.Has("--sparring");
    po.watchRiverMonster = *view == "monster";
    po.watchMidLane = *view == "mid";
    VYR::Content::PlayScene scene = VYR::Content::BuildPlayScene(world, po);
    if (!scene.hero) {
        WriteError("vyr play: cannot start the match:\n", scene.error);
        return 1;
    }
    // Where a simulated match had its bot: the taped stick lands at the same place in the pass.
    if (replay) scene.hero->AddComponent<platform::TapePlayer>();
    if (const auto* rig = scene.cameraRig.Get())
        std::printf("vyr play: camera %s, stick sensitivity %d (preferences: %s)\n",
                    std::string(VYR::Camera::CameraTypeName(rig->currentCameraType())).c_str(),
                    prefs.GetInt(VYR::PreferenceKeys::CameraJoystickSensitivity),
                    prefs.File().string().c_str());
    const platform::Ref<VYR_Hero_Actor> local(scene.hero->GetComponent<VYR_Hero_Actor>());
    const glm::vec3 start = scene.hero->transform().Position();
    const platform::Ref<VYR_Hero_Actor> partner(
        scene.sparringPartner ? scene.sparringPartner->GetComponent<VYR_Hero_Actor>() : nullptr);

    platform::InputBridge input(world);
    window->SetInputSink(&input);
    platform::NavMeshOutline outline(world, window->Overlay());
    platform::CanvasUiDrawer ui(world);
    window->AddUiDrawer(outline);  // under the HUD
    window->AddUiDrawer(ui);
    // On the right, under the corner overview: clear of the title band, the overview and the
    // joystick.
    window->Overlay().visible = opt.Has("--overlay");
    window->Overlay().anchor = {1.0f, VYR::Content::kHudTopRightClear};
    window->Overlay().pivot = {1.0f, 0.0f};
    window->Overlay().offset = {-14.0f, 0.0f};
    AddOverlayLines(window->Overlay(), world, local, ui);
    if (replay) {
        const std::uint64_t taped = replay->tape.FrameCount();
        window->Overlay().AddLines([deck, taped](std::vector<std::string>& lines) {
            lines.push_back("replay: frame " + std::to_string(taped - deck->FramesLeft()) + " of " +
                            std::to_string(taped) + " (input from the file)");
        });
        std::printf("vyr play: replaying %s, recorded by vyr %s (%" PRIu64 " frames)\n",
                    commandLine.Get("--replay").c_str(), replay->recorder.c_str(), taped);
    }

    platform::RunOptions ro;
    ro.maxFrames = runFrames;
    ro.fixedFrameDelta = static_cast<float>(*fixedDelta);
    ro.screenshotPath = opt.Get("--screenshot");
    ro.finishPhases = opt.Has("--finish-phases");
    if (replay)
        ro.beforeStep = [deck, &world](float delta) {
            deck->ApplyBeforeFrame(world);
            const float taped = deck->NextDelta();
            return taped > 0.0f ? taped : delta;
        };
    const bool ok = window->Run(world, ro, error);
    window->SetInputSink(nullptr);
    if (!record.empty()) {
        const VYR::Content::ReplayFile file{"play", TakeOptions(opt, PlayMatchNames()),
                                            deck->Tape()};
        if (const platform::Status written = VYR::Content::WriteReplayFile(record, file); !written)
            return CannotWriteOutput("play", written.Message());
        std::printf("vyr play: wrote the replay %s (%" PRIu64 " frames, %zu inputs)\n",
                    record.c_str(), file.tape.FrameCount(), file.tape.entries.size());
    }
    if (replay) {
        std::printf("vyr play: replayed %" PRIu64 " of %" PRIu64 " frames of %s\n",
                    replay->tape.FrameCount() - deck->FramesLeft(), replay->tape.FrameCount(),
                    commandLine.Get("--replay").c_str());
        if (deck->Missed() > 0)
            WriteError("vyr play: the replay diverged: ", deck->Missed(),
                       " taped inputs found no place in the match\n");
    }

    if (const VYR_Hero_Actor* h = local.Get()) {
        const glm::vec3 end = h->Transform().Position();
        std::printf(
            "vyr play: local hero %s (%s) started at (%.2f, %.2f), ended at (%.2f, %.2f), "
            "%.2f units away\n",
            h->ActorName().c_str(), std::string(VYR::ToString(h->Team())).c_str(), start.x, start.z,
            end.x, end.z, glm::distance(glm::vec2(start.x, start.z), glm::vec2(end.x, end.z)));
    }
    if (const auto* h = local.Get()) {
        const glm::vec2 d = h->AbilityLaunchDirection();
        std::printf("vyr play: last launch direction (%.2f, %.2f)\n", d.x, d.y);
        const glm::vec3 f = h->Transform().Forward();
        std::printf("vyr play: local hero facing (%.2f, %.2f)\n", f.x, f.z);
    }
    if (const VYR_Hero_Actor* p = partner.Get())
        std::printf("vyr play: sparring partner %s (%s): %d of %d hit points\n",
                    p->ActorName().c_str(), std::string(VYR::ToString(p->Team())).c_str(),
                    p->HitPoint(), p->MaxHitPoint());
    const platform::FrameTimings& t = window->Timings();
    std::printf(
        "vyr play: %lld frames, %dx%d; mean over the last %zu: frame %.2f ms, work %.2f ms (step "
        "%.3f ms of which physics %.3f ms over %.2f steps, draw %.2f ms, ui %.2f ms, swap %.2f "
        "ms)\n",
        t.frames, window->ScreenSize().x, window->ScreenSize().y,
        std::min<std::size_t>(static_cast<std::size_t>(t.frames), platform::FrameTimings::kWindow),
        t.frame.Mean() * 1e3, t.work.Mean() * 1e3, t.step.Mean() * 1e3, t.physics.Mean() * 1e3,
        t.physicsSteps.Mean(), t.render.Mean() * 1e3, t.ui.Mean() * 1e3, t.swap.Mean() * 1e3);
    const auto frameTimes = t.frameHistory.Summarize(), work = t.workHistory.Summarize();
    std::printf(
        "vyr play: over all %zu frames: frame mean %.2f ms, p99 %.2f ms, worst %.2f ms; work "
        "mean %.2f ms, p99 %.2f ms, worst %.2f ms\n",
        frameTimes.count, frameTimes.mean * 1e3, frameTimes.p99 * 1e3, frameTimes.worst * 1e3,
        work.mean * 1e3, work.p99 * 1e3, work.worst * 1e3);
    const platform::RenderStats& drawn = window->SceneRenderer().LastFrameStats();
    std::printf(
        "vyr play: last frame drew %d cameras, %d meshes, %d lines, %d particles, %d sprites in "
        "%d draw calls\n",
        drawn.cameras, drawn.meshes, drawn.lines, drawn.particles, drawn.sprites, drawn.drawCalls);
    if (!ok) {
        WriteError("vyr play: ", error, "\n");
        return 1;
    }
    if (!ro.screenshotPath.empty()) std::printf("vyr play: wrote %s\n", ro.screenshotPath.c_str());
    return 0;
}
#else
int RunPlay(const std::vector<std::string>&) {
    WriteError(
        "vyr play: this build has no window back end (configure with -DVYR_WINDOW=ON); "
        "use `vyr simulate` to run a match without one\n");
    return 1;
}
#endif

const RegisterCommand kPlay{Command{"play", "play a match in a window (needs a display)", RunPlay}};

}  // namespace
}  // namespace vyr_app
