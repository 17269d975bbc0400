// Where the mixer's output goes. A device pulls Mixer::Mix from its own thread (the SDL back end,
// platform/window/sdl_audio_device.h) or not at all: the null device, used by headless runs and
// tests, runs the mixer offline on request, so a test reads the very samples a speaker would get.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Mixer;

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    /// One line for reports: the driver, rate and buffer.
    virtual std::string Description() const = 0;
    /// Buffers the device asked for and did not get in time (see the back end for its measure).
    virtual std::uint64_t Underruns() const { return 0; }
    /// What the underruns were, for the report ("" when there is nothing to say).
    virtual std::string UnderrunDetail() const { return ""; }
    /// Buffers mixed so far.
    virtual std::uint64_t Buffers() const { return 0; }
};

class NullAudioDevice : public AudioDevice {
  public:
    explicit NullAudioDevice(Mixer& mixer) : mixer_(&mixer) {}
    std::string Description() const override { return "null (offline)"; }
    std::uint64_t Buffers() const override { return buffers_; }
    /// Mixes `frames` stereo frames now: 2 * frames samples, left then right.
    std::vector<float> Render(int frames);

  private:
    Mixer* mixer_;
    std::uint64_t buffers_ = 0;
};

}  // namespace platform
