/*
 * Turns the arguments of the play command into a checked PlayRun, or into an exit code.
 * ReadPlayRun parses the command line; with --replay it fills a second Options from the file's
 * recorded options plus a few kept from the command line, and from there both cases take the same
 * path. ReadValues converts the texts, FramesToRun settles the length of the run, and
 * RefuseOutputs tests the result. That order matters, since the output checks read the settled
 * frame count. PlayMatchNames serves recording and replaying alike, so both agree on what a match
 * is made of.
 */
#include "play_options.h"

#include "camera/CameraPreferences.h"
#include "errors.h"
#include "output_file.h"
#include "replay_options.h"

namespace vyr_app {
namespace {

/// The options a played match is made of, all kept in its replay file: the screen size too,
/// since touches land on the HUD by their pixel position.
const std::vector<std::string>& PlayMatchNames() {
    // This one list has three uses: the names refused beside --replay, the names accepted from a
    // replay file, and the names TakeOptions writes down for a recording. An option that changes
    // how a match plays out belongs here, or a replay would run without it.
    static const std::vector<std::string> names =
        MatchOptionNames({"--width", "--height", "--view", "--sparring", "--dev-keys"});
    return names;
}

/// Loads --replay's file into `replay` and parses its match options, with the command line's
/// own choices (frames, screenshot, camera, overlay), into `fromFile`; false after an error.
bool ReadReplayOptions(const Options& commandLine, Options& fromFile,
                       std::optional<VYR::Content::ReplayFile>& replay) {
    // A copy, because the shared list must not grow. The extra names are neither match options nor
    // passed on below, so without this refusal they would be dropped silently in a replay.
    std::vector<std::string> refused = PlayMatchNames();
    refused.insert(refused.end(), {"--record", "--fixed-delta", "--fullscreen", "--cast"});
    replay = LoadReplay(commandLine, {"play", "simulate"}, refused);
    if (!replay) return false;
    std::optional<std::vector<std::string>> replayArgs =
        ReplayArguments(commandLine, *replay, PlayMatchNames(),
                        {"--data", "--frames", "--screenshot", "--fps", "--camera-mode",
                         "--camera-sensitivity", "--language"});
    if (!replayArgs) return false;
    // ReplayArguments follows each kept name with a value argument, which a flag does not take, so
    // these flags are appended here by name alone.
    for (const char* flag : {"--overlay", "--finish-phases", "--mute", "--no-hud"})
        if (commandLine.Has(flag)) replayArgs->push_back(flag);
    // TakeOptions also records options left at an empty default, and Parse would reject those
    // empty values.
    if (fromFile.ParseRecorded(*replayArgs)) return true;
    WriteError("vyr play: cannot replay ", commandLine.Get("--replay"),
               ": its options are not valid (above)\n");
    return false;
}

// Any text but "offset" means centered, so the caller must have narrowed the value with Choice
// first. ViewChoice relies on the same, with "follow" as its fall-through.
VYR::Camera::CameraType CameraModeChoice(const std::string& mode) {
    return mode == "offset" ? VYR::Camera::CameraType::FixedOffset
                            : VYR::Camera::CameraType::FixedCentered;
}

PlayView ViewChoice(const std::string& view) {
    if (view == "monster") return PlayView::Monster;
    if (view == "mid") return PlayView::Mid;
    if (view == "overview") return PlayView::Overview;
    return PlayView::Follow;
}

/// The options that describe a match: any of them starts it at once, without the menus.
bool HasMatchOption(const Options& opt) {
    // Not the same set as PlayMatchNames: --seed, --width and --height are kept in a recording but
    // do not skip the menus by themselves, while --skip-menu skips them without describing a
    // match.
    for (const char* name : {"--hero", "--team", "--allies", "--adae-lane", "--jelina-lane",
                             "--replay", "--view", "--sparring", "--record", "--skip-menu"})
        if (opt.Has(name)) return true;
    return false;
}

/// Every value of `opt`; each bad one is reported (all of them, not only the first).
std::optional<PlayRun> ReadValues(const Options& opt) {
    // The reads print their own errors and none returns early; the results are tested together
    // further down. Testing each one here would hide the errors of the later options.
    const auto choice = ReadMatchOptions(opt);
    const auto view = opt.Choice("--view", {"follow", "monster", "mid", "overview"});
    const auto width = opt.Integer("--width", 64, 16384);
    const auto height = opt.Integer("--height", 64, 16384);
    const auto frames = opt.Integer("--frames", 0, 1000000000);
    const auto fps = opt.Integer("--fps", 0, 1000);
    const auto fixedDelta = opt.Number("--fixed-delta", 0.0, 1.0);
    const auto winAfter = opt.Number("--win-after", 0.0, 86400.0);
    // An empty string stands for "not given", so that nullopt keeps the single meaning of a bad
    // value, already reported.
    const auto cameraMode = opt.Has("--camera-mode")
                                ? opt.Choice("--camera-mode", {"centered", "offset"})
                                : std::optional<std::string>("");
    // Here -1 stands for "not given"; it lies outside the accepted range, which starts at 0, so it
    // cannot be mistaken for a real setting.
    const auto sensitivity =
        opt.Has("--camera-sensitivity")
            ? opt.Integer("--camera-sensitivity", 0, VYR::Camera::kMaxCameraSensitivity)
            : std::optional<std::int64_t>(-1);
    const bool languageEmpty = opt.Has("--language") && opt.Get("--language").empty();
    if (languageEmpty) WriteError("vyr play: --language needs a language code (en, fr, de, es)\n");
    if (!choice || !view || !width || !height || !frames || !fps || !fixedDelta || !winAfter ||
        !cameraMode || !sensitivity || languageEmpty)
        return std::nullopt;
    PlayRun run;
    run.choice = *choice;
    run.view = ViewChoice(*view);
    // The ranges given to Integer above keep the narrowing casts in this block lossless: at most
    // 16384 for the sizes and 1000 for the frame rate.
    run.width = static_cast<int>(*width);
    run.height = static_cast<int>(*height);
    run.frames = *frames;
    run.fps = static_cast<int>(*fps);
    run.fixedDelta = *fixedDelta;
    run.fullscreen = opt.Has("--fullscreen");
    run.overlay = opt.Has("--overlay");
    run.finishPhases = opt.Has("--finish-phases");
    run.sparring = opt.Has("--sparring");
    run.mute = opt.Has("--mute");
    run.frontEnd = !HasMatchOption(opt);
    run.mobileMenu = opt.Has("--mobile-menu");
    run.winAfter = *winAfter;
    run.noHud = opt.Has("--no-hud");
    run.devKeys = opt.Has("--dev-keys");
    // Left unset when the option was not given, so the stored preference is not replaced by a
    // default.
    if (!cameraMode->empty()) run.cameraMode = CameraModeChoice(*cameraMode);
    if (*sensitivity >= 0) run.cameraSensitivity = static_cast<std::int32_t>(*sensitivity);
    if (opt.Has("--cast")) {
        std::string error;
        const auto casts = VYR::Content::ParseScriptedCasts(opt.Get("--cast"), error);
        if (!casts) {
            WriteError("vyr play: --cast: ", error, "\n");
            return std::nullopt;
        }
        run.casts = *casts;
    }
    run.language = opt.Get("--language");
    run.screenshot = opt.Get("--screenshot");
    run.record = opt.Get("--record");
    // Taken as text, defaults included: a run without --width still records 1280, so its replay
    // does not depend on the default staying the same.
    run.recordedOptions = TakeOptions(opt, PlayMatchNames());
    return run;
}

/// A replay runs its taped frames, or the first --frames of them.
long long FramesToRun(bool framesGiven, long long frames,
                      const std::optional<VYR::Content::ReplayFile>& replay) {
    if (!replay) return frames;
    const std::uint64_t taped = replay->tape.FrameCount();
    // For a tape of 900 frames, --frames 300 runs 300, while --frames 5000, --frames 0 or no
    // --frames runs 900. The cast to unsigned is sound because ReadValues accepts no negative
    // count.
    if (!framesGiven || frames == 0 || static_cast<std::uint64_t>(frames) > taped)
        return static_cast<long long>(taped);
    return frames;
}

/// Nothing when the run's outputs can be kept; otherwise the exit code, after the error.
std::optional<int> RefuseOutputs(const Options& opt, const PlayRun& run) {
    // Recordings hold device input, so a replay of this run would lack the scripted casts and play
    // out differently.
    if (!run.casts.empty() && !run.record.empty()) {
        WriteError("vyr play: --cast is not device input and cannot be recorded\n");
        return 2;
    }
    // With 0 frames the run ends whenever the window is closed, so there is no last frame to aim
    // for. A replay without --frames normally passes, as its count has already become the tape's
    // length.
    if (opt.Has("--screenshot") && run.frames == 0) {
        WriteError(
            "vyr play: --screenshot needs --frames N (the screenshot is of the last frame)\n");
        return 2;
    }
    // Before the window opens and the frames run: their results could not be kept.
    for (const auto& [option, path] :
         {std::pair{"--record", run.record}, {"--screenshot", run.screenshot}})
        if (const auto refused = RefuseUnwritable("play", option, path)) return refused;
    return std::nullopt;
}

}  // namespace

// Both the command line's Options and the replay's are declared here, so they accept the same
// names. Fallbacks are texts that ReadValues parses like given values, so each must lie within the
// range checked there. A new option also has to be read in ReadValues and, if it should work
// beside --replay, be passed on in ReadReplayOptions; one that shapes the match goes into
// PlayMatchNames instead.
void DeclarePlayOptions(Options& opt) {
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
        .Flag("--mute", "no sound: no audio device is opened")
        .Flag("--no-hud",
              "draw no HUD canvases (the HUD still runs unseen): to measure what drawing it "
              "costs a frame")
        .Flag("--finish-phases",
              "debug: wait for the GL driver between the draw phases, so their timings are "
              "what each costs (slower)")
        .Value("--camera-mode centered|offset",
               "store the camera mode: centered (the stick pans while held) or offset (the "
               "stick sets a lasting offset; sensitivity 1)")
        .Value("--camera-sensitivity N",
               "store the camera stick's sensitivity, 0 to 10 (centered mode)")
        .Value("--language CODE",
               "store the language of the game's texts, as the settings panel does: en, fr, de "
               "or es")
        .Flag("--skip-menu",
              "start the match at once (as any match option does) instead of the splash and "
              "the menus")
        .Flag("--mobile-menu", "show the mobile main menu whatever the platform")
        .Value("--win-after SECONDS",
               "testing: each match started from the menus ends SECONDS in, the enemy's nexus "
               "falling (0: never)",
               "0")
        .Flag("--sparring",
              "a training match: an enemy hero that never moves, attacks or casts stands just in "
              "front of the local hero (in place of the enemy's AI copy of the player's hero)")
        .Value("--cast LIST",
               "cast the local hero's abilities at set match times, for screenshots: "
               "NAME@SECONDS[,NAME@SECONDS...] with the ability's name (DashStrike, Stance, "
               "StanceAttack, StanceDefense, WarpStance, WarpLeft, WarpRight, EyeOfPaon, "
               "WingsOfTheWind, FireOfLife, SolarBurst, GravityEye, Recall, SpeedBoost), learnt "
               "first if it is not; FistCrush asks the river monster for its slam")
        .Flag("--dev-keys",
              "developer keys: K hurts the river monster by a quarter of its hit points")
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
            "  Tab          show the scoreboard while held (or the Score button, upper left)\n"
            "  ?            the key help (button, upper left); Stats: the hero's statistics\n"
            "  M            zoom the minimap; on the zoomed minimap press, slide onto a ping and\n"
            "               release to ping there (a drag on the normal minimap moves the view)\n"
            "  G            ping your own position\n"
            "  K            hurt the river monster (with --dev-keys)\n"
            "  F1           debug overlay\n"
            "  Esc          in a match: the settings panel; in the main menu: quit\n"
            "without a match option (--hero, --team, --allies, --view, --sparring, --record,\n"
            "--replay, ...) or --skip-menu, the game starts at its splash and main menu\n");
}

std::optional<PlayRun> ReadPlayRun(const std::vector<std::string>& args, int& exit) {
    // Set first so that the plain error returns need no code of their own; only the help and a
    // refused output replace it. It stays 2 on success too, so it means something only when
    // nullopt is returned.
    exit = 2;
    Options commandLine("play");
    DeclarePlayOptions(commandLine);
    if (!commandLine.Parse(args)) return std::nullopt;
    if (commandLine.HelpShown()) {
        exit = 0;
        return std::nullopt;
    }
    // A replay's match options come from its file; the command line keeps the rest.
    std::optional<VYR::Content::ReplayFile> replay;
    // A separate Options, so that the recorded values go through the same parser and checks as
    // typed ones without mixing with what the command line was given.
    Options fromFile("play");
    DeclarePlayOptions(fromFile);
    if (commandLine.Has("--replay") && !ReadReplayOptions(commandLine, fromFile, replay))
        return std::nullopt;
    // From here on only this one is read for the run's values, whichever source they came from.
    const Options& opt = replay ? fromFile : commandLine;
    std::optional<PlayRun> run = ReadValues(opt);
    if (!run) return std::nullopt;
    // Must come before RefuseOutputs, which takes 0 frames as "no last frame": a replay with
    // --screenshot and no --frames would otherwise be refused.
    run->frames = FramesToRun(opt.Has("--frames"), run->frames, replay);
    if (const auto refused = RefuseOutputs(opt, *run)) {
        exit = *refused;
        return std::nullopt;
    }
    // Asked of the command line because the replay's own arguments never contain --replay.
    if (replay) run->replayFile = commandLine.Get("--replay");
    // Moved only now, since FramesToRun and the test above still read it. A moved-from optional
    // stays engaged, so the next test looks at run->replay.
    run->replay = std::move(replay);
    // ReadValues looked for match options in the file's arguments, where --replay is absent, so it
    // may have chosen the menus; a replay has to start its match directly.
    if (run->replay) run->frontEnd = false;
    return run;
}

}  // namespace vyr_app
