// The real output: one SDL2 audio device (float stereo) whose callback runs the mixer.
//
// The callback only pops the mixer's lock-free command ring and mixes into SDL's buffer: it
// allocates nothing and never waits on anything the game thread holds (the game thread never
// locks the SDL device either). An underrun is counted when a buffer could not have reached the
// speaker in time: its mixing took longer than the buffer lasts, or it was asked for more than
// two buffer lengths after the one before (the audio thread was kept from running).
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

namespace platform {

class Mixer;

struct SdlAudioRequest {
    /// Frames per buffer: 480 at 48 kHz is 10 ms.
    int bufferFrames = 480;
};

/// Opens the default output at the mixer's rate; null with `error` set when there is none
/// (no sound card and no SDL_AUDIODRIVER that works).
std::unique_ptr<AudioDevice> OpenSdlAudioDevice(Mixer& mixer, const SdlAudioRequest& request,
                                                std::string& error);

}  // namespace platform
