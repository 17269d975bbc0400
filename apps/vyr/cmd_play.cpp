// vyr play: the game in a window. Without a match option it starts at the splash and the main
// menu (content/frontend), from which the player picks a hero and plays; with one (or
// --skip-menu) it starts a match on the jungle map with the player's hero, the match camera,
// the movement joystick and the ability bar; mouse drags act as touches, WASD and the arrow
// keys walk the hero, 1 2 3 4 5 Q E F and Space cast, F1 shows the debug overlay, Escape opens
// the settings in a match and quits from the main menu. --camera-mode and --camera-sensitivity
// store the camera settings in the user's preferences. --frames and --screenshot make scripted
// runs; at exit it prints where the local hero started and ended, the mean frame times and the
// audio device's underruns (--mute opens no audio device).
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "errors.h"
#include "output_file.h"
#include "play_options.h"

#ifdef VYR_HAS_WINDOW
#include "actors/hero/VYR_Hero_Actor.h"
#include "camera/CameraPreferences.h"
#include "content/frontend/frontend_scenes.h"
#include "content/localization/install_localization.h"
#include "content/map/map_vocabulary.h"
#include "content/play/play_scene.h"
#include "core/settings/PlayerPreferences.h"
#include "core/types/EnumNames.h"
#include "frontend/SceneNames.h"
#include "platform/audio/audio_preferences.h"
#include "platform/audio/audio_service.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/replay/input_tape_deck.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/window/input_bridge.h"
#include "platform/window/navmesh_outline.h"
#include "platform/window/sdl_audio_device.h"
#include "platform/window/ui_canvas_drawer.h"
#include "platform/window/window.h"
#endif

namespace vyr_app {
namespace {

#ifdef VYR_HAS_WINDOW
using VYR::Actor::Hero::VYR_Hero_Actor;

// Adds a callback that builds its lines anew whenever the overlay asks for them. It holds world
// and ui by reference, so both must live as long as the overlay may still call it; local is a
// copied Ref and is checked at each call.
void AddOverlayLines(platform::DebugOverlay& overlay, platform::World& world,
                     const platform::Ref<VYR_Hero_Actor>& local,
                     const platform::CanvasUiDrawer& ui) {
    overlay.AddLines([&world, local, &ui](std::vector<std::string>& lines) {
        int heaven = 0, hell = 0, alive = 0;
        const auto heroes = world.FindComponents<VYR_Hero_Actor>();
        // A hero of any team other than HEAVEN is counted under HELL.
        for (const VYR_Hero_Actor* h : heroes) {
            (h->Team() == ::Team::HEAVEN ? heaven : hell) += 1;
            alive += h->IsAlive() ? 1 : 0;
        }
        lines.push_back("heroes: " + std::to_string(heroes.size()) + " (HEAVEN " +
                        std::to_string(heaven) + ", HELL " + std::to_string(hell) + ", alive " +
                        std::to_string(alive) + ")");
        // The local hero can be gone by the time the lines are built; its line is then left out.
        if (const VYR_Hero_Actor* h = local.Get()) {
            char text[160];
            const glm::vec2 p = h->Position();
            const std::uint32_t layer = h->CurrentNavigationLayer();
            std::snprintf(text, sizeof text, "local hero at (%.1f, %.1f) on %s, %s", p.x, p.y,
                          std::string(VYR::Content::AreaLabel(layer)).c_str(),
                          h->IsMoving() ? "moving" : "standing");
            lines.push_back(text);
        }
        // Without the navigation service or its mesh there is no outline to count, so the line is
        // skipped.
        if (const auto* nav = world.GetService<platform::Navigation>(); nav && nav->Mesh())
            lines.push_back("navmesh: " + std::to_string(nav->Mesh()->PolygonCount()) +
                            " polygons (outline drawn)");
        lines.push_back("ui: " + std::to_string(ui.LastFrameStats().canvases) + " canvases, " +
                        std::to_string(ui.LastFrameStats().graphics) + " graphics");
    });
}

std::unique_ptr<platform::Window> OpenWindow(const PlayRun& run) {
    platform::WindowOptions wo;
    wo.title = run.replay ? "vyr (replay of " + run.replayFile + ")" : "vyr";
    wo.width = run.width;
    wo.height = run.height;
    wo.fullscreen = run.fullscreen;
    wo.quitOnEscape = false;  // the game's own: the main menu quits, a match opens its settings
    std::string error;
    std::unique_ptr<platform::Window> window = platform::Window::Open(wo, error);
    if (!window)
        WriteError("vyr play: ", error,
                   "\nvyr play needs a display; use `vyr simulate` to run a match without one\n");
    return window;
}

/// The deck that tapes the devices' input (--record) or plays a taped one (--replay); null
/// otherwise. Started before the scene: whatever the devices hand the world from the first
/// frame on is taped.
platform::InputTapeDeck* StartTapeDeck(platform::World& world, const PlayRun& run) {
    platform::InputTapeDeck* deck = nullptr;
    if (!run.record.empty()) deck = &platform::InputTapeDeck::StartRecording(world);
    if (run.replay) deck = &platform::InputTapeDeck::StartPlaying(world, run.replay->tape);
    return deck;
}

/// The camera choices are stored as the settings panel stores them, then read by the rig.
VYR::PlayerPreferences* StoreCameraChoices(platform::World& world, const PlayRun& run) {
    auto& prefs = world.AddService<VYR::PlayerPreferences>(platform::Preferences::DefaultFile());
    platform::Status stored = prefs.ApplyFirstRun();
    if (stored)
        stored = VYR::Camera::StoreCameraSettings(prefs, run.cameraMode, run.cameraSensitivity);
    if (stored) return &prefs;
    WriteError("vyr play: ", stored.Message(), "\n");
    return nullptr;
}

/// Every clip, made before the window opens (none with --mute): the window's first frame is
/// then the match's, and no clip is made in the middle of a fight.
std::optional<platform::ClipBank> MakeClips(const PlayRun& run) {
    if (run.mute) return std::nullopt;
    platform::ClipBank clips(platform::AudioService::kDefaultSampleRate);
    clips.LoadAll();
    return clips;
}

/// The sound: the clips, the volumes of the preferences, and the SDL device (10 ms buffers at
/// 48 kHz); none with --mute. Without a device the match is silent.
platform::AudioService* StartAudio(platform::World& world, std::optional<platform::ClipBank> clips,
                                   const VYR::PlayerPreferences& prefs) {
    if (!clips) return nullptr;
    auto& audio = world.AddService<platform::AudioService>(world, std::move(*clips));
    audio.SetVolumes(platform::ReadAudioVolumes(platform::Preferences(prefs.File())));
    std::string error;
    if (auto device = platform::OpenSdlAudioDevice(audio.GetMixer(), {}, error))
        audio.SetDevice(std::move(device));
    else
        std::printf("vyr play: %s; playing without sound\n", error.c_str());
    return &audio;
}

void ReportAudio(platform::AudioService* audio) {
    if (!audio) {
        std::printf("vyr play: audio muted\n");
        return;
    }
    platform::AudioDevice& device = audio->Device();
    const std::string detail = device.UnderrunDetail();
    std::printf("vyr play: audio %s: %" PRIu64 " underruns in %" PRIu64 " buffers%s%s\n",
                device.Description().c_str(), device.Underruns(), device.Buffers(),
                detail.empty() ? "" : " (", detail.empty() ? "" : (detail + ")").c_str());
}

/// The game's texts, in the language the command line chose (stored as the settings panel
/// stores it) or the stored one; the exit code after an error.
std::optional<int> ChooseTexts(platform::World& world, const PlayRun& run) {
    if (platform::Status installed =
            VYR::Content::InstallLocalization(world, run.choice.match.dataRoot);
        !installed) {
        WriteError("vyr play: cannot read the game's texts:\n", installed.Message());
        return 1;
    }
    if (run.language.empty()) return std::nullopt;
    if (platform::Status chosen = VYR::Content::ChooseLanguage(world, run.language); !chosen) {
        WriteError("vyr play: --language: ", chosen.Message(), "\n");
        return 2;
    }
    return std::nullopt;
}

/// The match's scene, or nothing after the error.
std::optional<VYR::Content::PlayScene> StartMatch(platform::World& world, const PlayRun& run,
                                                  const VYR::PlayerPreferences& prefs) {
    VYR::Content::PlaySceneOptions po;
    po.match = run.choice.match;
    po.overview = run.view == PlayView::Overview;
    po.sparringPartner = run.sparring;
    po.casts = run.casts;
    po.devKeys = run.devKeys;
    po.watchRiverMonster = run.view == PlayView::Monster;
    po.watchMidLane = run.view == PlayView::Mid;
    VYR::Content::PlayScene scene = VYR::Content::BuildPlayScene(world, po);
    if (!scene.hero) {
        WriteError("vyr play: cannot start the match:\n", scene.status.Message());
        return std::nullopt;
    }
    // Where a simulated match had its bot: the taped stick lands at the same place in the pass.
    if (run.replay) scene.hero->AddComponent<platform::TapePlayer>();
    if (const auto* rig = scene.cameraRig.Get())
        std::printf("vyr play: camera %s, stick sensitivity %d (preferences: %s)\n",
                    std::string(VYR::Camera::CameraTypeName(rig->currentCameraType())).c_str(),
                    prefs.GetInt(VYR::PreferenceKeys::CameraJoystickSensitivity),
                    prefs.File().string().c_str());
    return scene;
}

/// What the window adds to the world: the devices' input and the drawers over the scene.
struct WindowLayers {
    WindowLayers(platform::World& world, platform::Window& window, bool drawHud)
        : input(world), outline(world, window.Overlay()), ui(world) {
        window.SetInputSink(&input);
        window.AddUiDrawer(outline);  // under the HUD
        if (drawHud) window.AddUiDrawer(ui);
    }
    platform::InputBridge input;
    platform::NavMeshOutline outline;
    platform::CanvasUiDrawer ui;
};

void SetUpOverlay(platform::DebugOverlay& overlay, platform::World& world,
                  const platform::Ref<VYR_Hero_Actor>& local, const platform::CanvasUiDrawer& ui,
                  const PlayRun& run, const platform::InputTapeDeck* deck) {
    // On the right, under the minimap: clear of the title band, the minimap and the
    // joystick.
    overlay.visible = run.overlay;
    overlay.anchor = {1.0f, VYR::Content::kHudTopRightClear};
    overlay.pivot = {1.0f, 0.0f};
    overlay.offset = {-14.0f, 0.0f};
    AddOverlayLines(overlay, world, local, ui);
    if (!run.replay) return;
    const std::uint64_t taped = run.replay->tape.FrameCount();
    overlay.AddLines([deck, taped](std::vector<std::string>& lines) {
        lines.push_back("replay: frame " + std::to_string(taped - deck->FramesLeft()) + " of " +
                        std::to_string(taped) + " (input from the file)");
    });
    std::printf("vyr play: replaying %s, recorded by vyr %s (%" PRIu64 " frames)\n",
                run.replayFile.c_str(), run.replay->recorder.c_str(), taped);
}

platform::RunOptions FrameOptions(const PlayRun& run, platform::World& world,
                                  platform::InputTapeDeck* deck) {
    platform::RunOptions ro;
    ro.maxFrames = run.frames;
    ro.fixedFrameDelta = static_cast<float>(run.fixedDelta);
    ro.screenshotPath = run.screenshot;
    ro.finishPhases = run.finishPhases;
    if (run.replay)
        ro.beforeStep = [deck, &world](float delta) {
            deck->ApplyBeforeFrame(world);
            const float taped = deck->NextDelta();
            return taped > 0.0f ? taped : delta;
        };
    return ro;
}

/// Writes the replay file of a recorded run; nothing when that worked, else the exit code.
std::optional<int> SaveRecording(const PlayRun& run, const platform::InputTapeDeck& deck) {
    const VYR::Content::ReplayFile file{"play", run.recordedOptions, deck.Tape()};
    if (const platform::Status written = VYR::Content::WriteReplayFile(run.record, file); !written)
        return CannotWriteOutput("play", written.Message());
    std::printf("vyr play: wrote the replay %s (%" PRIu64 " frames, %zu inputs)\n",
                run.record.c_str(), file.tape.FrameCount(), file.tape.entries.size());
    return std::nullopt;
}

/// True when the replay played as recorded; a divergence fails the run, as in vyr simulate.
bool ReportReplay(const PlayRun& run, const platform::InputTapeDeck& deck) {
    std::printf("vyr play: replayed %" PRIu64 " of %" PRIu64 " frames of %s\n",
                run.replay->tape.FrameCount() - deck.FramesLeft(), run.replay->tape.FrameCount(),
                run.replayFile.c_str());
    if (deck.Missed() == 0) return true;
    WriteError("vyr play: the replay diverged: ", deck.Missed(),
               " taped inputs found no place in the match\n");
    return false;
}

void ReportHeroes(const VYR_Hero_Actor* local, const glm::vec3& start,
                  const VYR_Hero_Actor* partner) {
    if (const VYR_Hero_Actor* h = local) {
        const glm::vec3 end = h->Transform().Position();
        std::printf(
            "vyr play: local hero %s (%s) started at (%.2f, %.2f), ended at (%.2f, %.2f), "
            "%.2f units away\n",
            h->ActorName().c_str(), std::string(VYR::ToString(h->Team())).c_str(), start.x, start.z,
            end.x, end.z, glm::distance(glm::vec2(start.x, start.z), glm::vec2(end.x, end.z)));
        const glm::vec2 d = h->AbilityLaunchDirection();
        std::printf("vyr play: last launch direction (%.2f, %.2f)\n", d.x, d.y);
        const glm::vec3 f = h->Transform().Forward();
        std::printf("vyr play: local hero facing (%.2f, %.2f)\n", f.x, f.z);
    }
    if (const VYR_Hero_Actor* p = partner)
        std::printf("vyr play: sparring partner %s (%s): %d of %d hit points\n",
                    p->ActorName().c_str(), std::string(VYR::ToString(p->Team())).c_str(),
                    p->HitPoint(), p->MaxHitPoint());
}

/// The picture's settings the run ended with (the settings panel's, as stored).
void ReportGraphics(const platform::World& world) {
    std::printf("vyr play: graphics quality level %d, post-processing %s\n",
                world.DeviceInfo().qualityLevel,
                VYR::PlayerPreferences::Read(world, VYR::PreferenceKeys::PostProcessing) == 1
                    ? "on"
                    : "off");
}

void ReportFrames(platform::Window& window) {
    const platform::FrameTimings& t = window.Timings();
    std::printf(
        "vyr play: %lld frames, %dx%d; mean over the last %zu: frame %.2f ms, work %.2f ms (step "
        "%.3f ms of which physics %.3f ms over %.2f steps, draw %.2f ms, ui %.2f ms, swap %.2f "
        "ms)\n",
        t.frames, window.ScreenSize().x, window.ScreenSize().y,
        std::min<std::size_t>(static_cast<std::size_t>(t.frames), platform::FrameTimings::kWindow),
        t.frame.Mean() * 1e3, t.work.Mean() * 1e3, t.step.Mean() * 1e3, t.physics.Mean() * 1e3,
        t.physicsSteps.Mean(), t.render.Mean() * 1e3, t.ui.Mean() * 1e3, t.swap.Mean() * 1e3);
    const auto frameTimes = t.frameHistory.Summarize(), work = t.workHistory.Summarize();
    std::printf(
        "vyr play: over all %zu frames: frame mean %.2f ms, p99 %.2f ms, worst %.2f ms; work "
        "mean %.2f ms, p99 %.2f ms, worst %.2f ms\n",
        frameTimes.count, frameTimes.mean * 1e3, frameTimes.p99 * 1e3, frameTimes.worst * 1e3,
        work.mean * 1e3, work.p99 * 1e3, work.worst * 1e3);
    const platform::RenderStats& drawn = window.SceneRenderer().LastFrameStats();
    std::printf(
        "vyr play: last frame drew %d cameras, %d meshes, %d lines, %d particles, %d sprites in "
        "%d draw calls\n",
        drawn.cameras, drawn.meshes, drawn.lines, drawn.particles, drawn.sprites, drawn.drawCalls);
}

/// The game from its splash: the menus, hero selection, the matches; the exit code.
int PlayFromMenu(platform::Window& window, platform::World& world, const PlayRun& run,
                 platform::AudioService* audio) {
    VYR::Content::FrontendOptions fo;
    fo.dataRoot = run.choice.match.dataRoot;
    fo.forceMobileMenu = run.mobileMenu;
    fo.winAfterSeconds = static_cast<float>(run.winAfter);
    VYR::Content::RegisterFrontendScenes(world, fo);
    platform::SceneManager::Of(world).Load(VYR::Frontend::kSplashScene);
    WindowLayers layers(world, window, !run.noHud);
    SetUpOverlay(window.Overlay(), world, {}, layers.ui, run, nullptr);
    const platform::RunOptions ro = FrameOptions(run, world, nullptr);
    std::string error;
    const bool ok = window.Run(world, ro, error);
    window.SetInputSink(nullptr);
    std::printf("vyr play: ended in the scene %s\n",
                platform::SceneManager::Of(world).ActiveSceneName().c_str());
    ReportGraphics(world);
    ReportFrames(window);
    ReportAudio(audio);
    if (!ok) {
        WriteError("vyr play: ", error, "\n");
        return 1;
    }
    if (!ro.screenshotPath.empty()) std::printf("vyr play: wrote %s\n", ro.screenshotPath.c_str());
    return 0;
}

/// Opens the window, plays the match in it and reports how it went; the exit code.
int PlayMatch(const PlayRun& run) {
    std::optional<platform::ClipBank> clips = MakeClips(run);
    std::unique_ptr<platform::Window> window = OpenWindow(run);
    if (!window) return 1;
    platform::World world(platform::WorldOptions{run.choice.seed});
    world.DeviceInfo().targetFrameRate = run.fps == 0 ? -1 : run.fps;
    world.DeviceInfo().platform = platform::PlatformKind::Desktop;
    platform::InputTapeDeck* deck = StartTapeDeck(world, run);
    const VYR::PlayerPreferences* prefs = StoreCameraChoices(world, run);
    if (!prefs) return 2;
    if (const std::optional<int> failed = ChooseTexts(world, run)) return *failed;
    platform::AudioService* audio = StartAudio(world, std::move(clips), *prefs);
    if (run.frontEnd) return PlayFromMenu(*window, world, run, audio);
    const std::optional<VYR::Content::PlayScene> scene = StartMatch(world, run, *prefs);
    if (!scene) return 1;
    const platform::Ref<VYR_Hero_Actor> local(scene->hero->GetComponent<VYR_Hero_Actor>());
    const glm::vec3 start = scene->hero->transform().Position();
    const platform::Ref<VYR_Hero_Actor> partner(
        scene->sparringPartner ? scene->sparringPartner->GetComponent<VYR_Hero_Actor>() : nullptr);

    WindowLayers layers(world, *window, !run.noHud);
    SetUpOverlay(window->Overlay(), world, local, layers.ui, run, deck);
    const platform::RunOptions ro = FrameOptions(run, world, deck);
    std::string error;
    const bool ok = window->Run(world, ro, error);
    window->SetInputSink(nullptr);

    if (!run.record.empty())
        if (const auto failed = SaveRecording(run, *deck)) return *failed;
    const bool replayHeld = !run.replay || ReportReplay(run, *deck);
    ReportHeroes(local.Get(), start, partner.Get());
    ReportGraphics(world);
    ReportFrames(*window);
    ReportAudio(audio);
    if (!ok) {
        WriteError("vyr play: ", error, "\n");
        return 1;
    }
    if (!ro.screenshotPath.empty()) std::printf("vyr play: wrote %s\n", ro.screenshotPath.c_str());
    return replayHeld ? 0 : 1;
}

int RunPlay(const std::vector<std::string>& args) {
    int exit = 0;
    const std::optional<PlayRun> run = ReadPlayRun(args, exit);
    return run ? PlayMatch(*run) : exit;
}
#else
int RunPlay(const std::vector<std::string>&) {
    WriteError(
        "vyr play: this build has no window back end (configure with -DVYR_WINDOW=ON); "
        "use `vyr simulate` to run a match without one\n");
    return 1;
}
#endif

// Stands outside the conditional block, so both builds register the command with whichever RunPlay
// was compiled.
const RegisterCommand kPlay{Command{"play", "play a match in a window (needs a display)", RunPlay}};

}  // namespace
}  // namespace vyr_app
