// What `vyr play` is asked to do: its options, read and checked before the window opens, so a
// bad value or an output that could not be kept stops the command before any frame runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "camera/CameraType.h"
#include "content/match/replay_file.h"
#include "content/play/scripted_casts.h"
#include "match_options.h"

namespace vyr_app {

/// The main camera's view of a played match.
enum class PlayView { Follow, Monster, Mid, Overview };

struct PlayRun {
    MatchChoice choice;
    PlayView view = PlayView::Follow;
    int width = 1280;
    int height = 720;
    long long frames = 0;  ///< 0: until the window is closed
    int fps = 60;          ///< 0: as fast as possible
    double fixedDelta = 0.0;
    bool fullscreen = false;
    bool overlay = false;
    bool finishPhases = false;
    bool sparring = false;
    bool mute = false;  ///< no audio device
    /// Start from the splash and the menus (no match option and no --skip-menu given).
    bool frontEnd = false;
    /// The mobile main menu whatever the platform.
    bool mobileMenu = false;
    /// > 0: each match started from the menus ends this many seconds in (scripted walks).
    double winAfter = 0.0;
    /// Draws no HUD canvases (the HUD still runs): the frame times without its drawing.
    bool noHud = false;
    bool devKeys = false;  ///< developer keys (K hurts the river monster)
    /// The camera settings to store in the preferences; nothing keeps the stored one.
    std::optional<VYR::Camera::CameraType> cameraMode;
    std::optional<std::int32_t> cameraSensitivity;
    std::vector<VYR::Content::ScriptedCast> casts;  ///< --cast
    /// The language to store (a locale code); empty keeps the stored one.
    std::string language;
    std::string screenshot;  ///< empty: none
    std::string record;      ///< empty: no recording
    /// The match options a recording keeps, as the command line gave them.
    std::vector<std::pair<std::string, std::string>> recordedOptions;
    std::string replayFile;  ///< empty: not a replay
    std::optional<VYR::Content::ReplayFile> replay;
};

/// Declares every option of `vyr play`.
void DeclarePlayOptions(Options& options);

/// The run `args` ask for; nullopt with `exit` set when there is nothing to run: 0 after the
/// help, 2 on a bad option or value, kCannotWriteOutput for an output that cannot be written.
/// Errors are written to the error stream.
std::optional<PlayRun> ReadPlayRun(const std::vector<std::string>& args, int& exit);

}  // namespace vyr_app
