// Writes a clip as a 16-bit mono PCM WAV file, for listening to our sounds (`vyr sounds`).
#pragma once

#include <filesystem>

#include "platform/audio/sound_clip.h"
#include "platform/files/status.h"

namespace platform {

Status WriteWavFile(const std::filesystem::path& path, const SoundClip& clip);

}  // namespace platform
