// vyr sounds: writes every clip of the game (all made by synthesis, none recorded) as a 16-bit
// mono WAV file, for listening to them outside the game.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "command.h"
#include "errors.h"
#include "options.h"
#include "output_file.h"
#include "platform/audio/clip_names.h"
#include "platform/audio/clip_synthesis.h"
#include "platform/audio/wav_file.h"

namespace vyr_app {
namespace {

// Reads the options, creates the folder, then synthesizes and writes one clip at a time. The first
// failure ends the run, and files written before it stay in the folder. Bad options return 2, help
// returns 0, and a folder or file that cannot be written returns kCannotWriteOutput.
int RunSounds(const std::vector<std::string>& args) {
    Options opt("sounds");
    opt.Required("--out DIR", "folder to write the WAV files into (created if missing)")
        .Value("--rate HZ", "sample rate", "48000");
    if (!opt.Parse(args)) return 2;
    if (opt.HelpShown()) return 0;
    const auto rate = opt.Integer("--rate", 8000, 192000);
    if (!rate) return 2;
    const std::filesystem::path out = opt.Get("--out");
    std::error_code error;
    // The error_code overload reports failure through `error` instead of throwing; a folder that
    // already exists is not an error.
    std::filesystem::create_directories(out, error);
    if (error) {
        WriteError("vyr sounds: cannot create ", out.string(), ": ", error.message(), "\n");
        return kCannotWriteOutput;
    }
    for (std::string_view name : platform::clips::kAll) {
        // The option's upper bound of 192000 keeps this narrowing to int lossless.
        const auto clip = platform::SynthesizeClip(name, static_cast<int>(*rate));
        const std::filesystem::path file = out / (std::string(name) + ".wav");
        if (const platform::Status written = platform::WriteWavFile(file, *clip); !written) {
            WriteError("vyr sounds: ", written.Message(), "\n");
            return kCannotWriteOutput;
        }
        // Printed only once the write has succeeded, so stdout lists just the finished files.
        std::printf("vyr sounds: %s (%.2f s%s)\n", file.string().c_str(), clip->Seconds(),
                    clip->loops ? ", loops" : "");
    }
    return 0;
}

const RegisterCommand kSounds{
    Command{"sounds", "write the game's synthesized sounds as WAV files", RunSounds}};

}  // namespace
}  // namespace vyr_app
