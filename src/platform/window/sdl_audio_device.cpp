/*
 * Plays the mixer's output through SDL and keeps statistics on how well the audio thread keeps up.
 * OpenSdlAudioDevice builds the device and Open starts it; from then on SDL's thread calls
 * Callback, which converts bytes to frames and hands over to Fill, where the mixer writes the
 * samples and the timing is checked. Fill publishes its results through atomics, which the
 * reporting methods read from other threads.
 */
#include "platform/window/sdl_audio_device.h"

#include <SDL.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstdio>

#include "platform/audio/mixer.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// SDL holds the object's address as callback data, so it must not move while the device is open.
// The counters are independent statistics, so relaxed updates are enough.
class SdlAudioDevice : public AudioDevice {
  public:
    SdlAudioDevice(Mixer& mixer, int bufferFrames) : mixer_(&mixer), bufferFrames_(bufferFrames) {}
    // Also cleans up after a failed Open: if the subsystem started but no device opened, id_ is 0
    // and just the subsystem is released.
    ~SdlAudioDevice() override {
        if (id_ != 0) SDL_CloseAudioDevice(id_);  // waits for a running callback to return
        if (initialized_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("no audio: ") + SDL_GetError();
            return false;
        }
        initialized_ = true;
        SDL_AudioSpec want{};
        want.freq = mixer_->SampleRate();
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        // SDL's field has 16 bits, so the requested frame count has to fit in them.
        want.samples = static_cast<Uint16>(bufferFrames_);
        want.callback = &SdlAudioDevice::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // Allowing no changes means the callback gets float stereo at the mixer's rate whatever
        // the hardware uses; Callback and period_ depend on that.
        id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if it must
        if (id_ == 0) {
            error = std::string("no audio device: ") + SDL_GetError();
            return false;
        }
        // The buffer size may differ from the request, so the period follows the obtained one: 480
        // frames at 48000 Hz last 0.01 s.
        bufferFrames_ = have.samples;
        period_ = std::chrono::duration<double>(static_cast<double>(bufferFrames_) /
                                                mixer_->SampleRate());
        const char* driver = SDL_GetCurrentAudioDriver();
        driver_ = driver ? driver : "?";
        // A device opens paused. Starting it last ensures that period_ is set before the first
        // Fill reads it.
        SDL_PauseAudioDevice(id_, 0);
        return true;
    }

    // Until the first callback has run, realTime_ is false and this reports a normal thread.
    std::string Description() const override {
        return "sdl " + driver_ + ", " + std::to_string(mixer_->SampleRate()) + " Hz, " +
               std::to_string(bufferFrames_) + "-frame buffers, " +
               (realTime_.load() ? "real-time thread" : "normal thread");
    }
    std::string UnderrunDetail() const override {
        char text[120];
        std::snprintf(text, sizeof text, "%llu late, %llu slow mixes; longest gap %.1f ms",
                      static_cast<unsigned long long>(late_.load()),
                      static_cast<unsigned long long>(slow_.load()), longestGapMs_.load());
        return text;
    }
    std::uint64_t Underruns() const override { return underruns_.load(); }
    std::uint64_t Buffers() const override { return buffers_.load(); }

  private:
    // A stereo float frame takes 8 bytes, so 3840 bytes are 480 frames.
    static void SDLCALL Callback(void* user, Uint8* stream, int bytes) {
        static_cast<SdlAudioDevice*>(user)->Fill(reinterpret_cast<float*>(stream),
                                                 bytes / static_cast<int>(2 * sizeof(float)));
    }

    // SDL leaves its audio thread at an ordinary priority, where a busy machine can keep it
    // waiting past a 10 ms buffer: the first callback asks for a real-time policy (one system
    // call, nothing allocated); where the system refuses, the thread stays as it was.
    void RaisePriority() {
        // The priority range depends on the system, so the value is counted from the policy's
        // minimum.
        sched_param param{};
        param.sched_priority = sched_get_priority_min(SCHED_RR) + 10;
        realTime_.store(pthread_setschedparam(pthread_self(), SCHED_RR, &param) == 0);
    }

    void Fill(float* out, int frames) {
        if (!priorityAsked_) {
            priorityAsked_ = true;
            RaisePriority();
        }
        const Clock::time_point start = Clock::now();
        // The first callback has no predecessor, and a gap measured from the default lastStart_
        // would be meaningless.
        if (buffers_.load(std::memory_order_relaxed) > 0) {
            const std::chrono::duration<double> gap = start - lastStart_;
            // Separate load and store suffice because the audio thread is the sole writer.
            if (gap.count() * 1000.0 > longestGapMs_.load(std::memory_order_relaxed))
                longestGapMs_.store(gap.count() * 1000.0, std::memory_order_relaxed);
            // Gaps run from start to start: with a 10 ms period, 19 ms passes and 21 ms counts as
            // late.
            if (gap > 2 * period_) Count(late_);
        }
        mixer_->Mix(out, frames);
        // A callback can be both late and slow, and then adds two underruns.
        if (Clock::now() - start > period_) Count(slow_);
        lastStart_ = start;
        buffers_.fetch_add(1, std::memory_order_relaxed);
    }

    void Count(std::atomic<std::uint64_t>& kind) {
        kind.fetch_add(1, std::memory_order_relaxed);
        underruns_.fetch_add(1, std::memory_order_relaxed);
    }

    Mixer* mixer_;
    int bufferFrames_;
    SDL_AudioDeviceID id_ = 0;
    bool initialized_ = false;
    std::string driver_;
    std::chrono::duration<double> period_{0.01};
    Clock::time_point lastStart_{};  // audio thread only
    bool priorityAsked_ = false;     // audio thread only
    std::atomic<bool> realTime_{false};
    std::atomic<std::uint64_t> underruns_{0};
    std::atomic<std::uint64_t> buffers_{0};
    std::atomic<std::uint64_t> late_{0}, slow_{0};
    std::atomic<double> longestGapMs_{0.0};
};

}  // namespace

// The device keeps a pointer to the mixer, so the mixer must outlive it. On failure the destructor
// releases whatever Open had acquired.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice(Mixer& mixer, const SdlAudioRequest& request,
                                                std::string& error) {
    auto device = std::make_unique<SdlAudioDevice>(mixer, request.bufferFrames);
    if (!device->Open(error)) return nullptr;
    return device;
}

}  // namespace platform
