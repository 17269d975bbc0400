// The mixer: a fixed pool of voices summed in floats into interleaved stereo, clamped to
// [-1, 1]. The game thread drives it only through commands (a lock-free ring) and the volume
// atomics; Mix runs on the audio thread (or offline in tests and headless runs) and neither
// allocates nor takes a lock.
//
// Gains move to their new value in a ramp over one buffer, so moving sources and volume changes
// never click.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "platform/audio/command_queue.h"
#include "platform/audio/sound_clip.h"

namespace platform {

/// The volumes, each 0..1.
struct AudioVolumes {
    float master = 0.8f;
    float music = 0.6f;
    float effects = 0.8f;
};

/// One instruction for the audio thread. `clip` must outlive the mixer (the clip bank's).
struct MixCommand {
    enum class Kind : std::uint8_t { Play, Stop, SetGains, StopAll };
    Kind kind = Kind::Play;
    std::uint16_t voice = 0;
    const SoundClip* clip = nullptr;
    float left = 1.0f;  ///< gains of the two channels (attenuation and panning), >= 0
    float right = 1.0f;
    bool loop = false;  ///< Play: restart at the end (whatever the clip says)
};

class Mixer {
    static_assert(std::atomic<float>::is_always_lock_free, "the volumes must be lock-free");
    static_assert(std::atomic<int>::is_always_lock_free);

  public:
    /// Voices sounding at once; a play beyond it takes over a voice the sender chooses.
    static constexpr int kMaxVoices = 96;
    static constexpr std::size_t kQueueCapacity = 1024;

    explicit Mixer(int sampleRate) : sampleRate_(sampleRate) {}
    int SampleRate() const { return sampleRate_; }

    // --- game thread
    /// Queues a command; false (and counted) when the queue is full.
    bool Send(const MixCommand& command);
    void SetVolumes(const AudioVolumes& volumes);
    AudioVolumes Volumes() const;
    std::uint64_t DroppedCommands() const { return dropped_.load(std::memory_order_relaxed); }

    // --- audio thread
    /// Takes the queued commands, then writes `frames` stereo frames into `out`
    /// (2 * frames floats, left then right).
    void Mix(float* out, int frames);
    /// Voices that were sounding at the end of the last Mix.
    int SoundingVoices() const { return sounding_.load(std::memory_order_relaxed); }

  private:
    struct Voice {
        const SoundClip* clip = nullptr;
        std::size_t position = 0;
        float left = 0.0f, right = 0.0f;          // target gains
        float lastLeft = 0.0f, lastRight = 0.0f;  // gains at the end of the last buffer
        bool fresh = false;                       // starts at its target, no ramp
        bool loop = false;
    };
    void Apply(const MixCommand& command);
    void MixVoice(Voice& voice, float* out, int frames, float music, float effects);

    int sampleRate_;
    CommandQueue<MixCommand, kQueueCapacity> queue_;
    std::array<Voice, kMaxVoices> voices_{};
    std::atomic<float> master_{0.8f}, music_{0.6f}, effects_{0.8f};
    float lastMaster_ = -1.0f;
    std::atomic<std::uint64_t> dropped_{0};
    std::atomic<int> sounding_{0};
};

}  // namespace platform
