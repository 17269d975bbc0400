// The world's sound: the clip bank, the mixer, the device that plays the mix, the listener and
// the voices the game has running. A world service (Frame: every sounding voice's gains follow
// its source's position and the listener), added by whoever has a device to give it:
//
//   auto& audio = world.AddService<platform::AudioService>(world);       // the null device
//   audio.SetDevice(OpenSdlAudioDevice(audio.GetMixer(), ...));           // vyr play
//
// Without the service, AudioSource keeps its playback state only (headless matches).
//
// The game side owns the voice slots: a play takes a free slot (else the one-shot that started
// first, else the oldest loop) and holds it until it ends in game time or is stopped; the
// mixer only ever sees commands on slots.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/audio_device.h"
#include "platform/audio/clip_bank.h"
#include "platform/audio/mixer.h"
#include "platform/audio/spatial_gains.h"
#include "platform/refs/ref.h"
#include "platform/scene/world.h"

namespace platform {

class AudioSource;

/// A running voice: its slot and the generation of that slot when it started (a stale handle
/// stops nothing).
struct VoiceHandle {
    int slot = -1;
    std::uint32_t generation = 0;
    explicit operator bool() const { return slot >= 0; }
};

class AudioService : public WorldService {
  public:
    static constexpr int kDefaultSampleRate = 48000;

    explicit AudioService(World& world, int sampleRate = kDefaultSampleRate);
    /// With clips made beforehand (at their sample rate).
    AudioService(World& world, ClipBank clips);
    ~AudioService() override;
    static AudioService* Of(const World& world) { return world.GetService<AudioService>(); }

    /// After the game's passes: the listener and the sources have moved for this frame.
    int Order() const override { return 900; }
    void Frame(World& world, float dt) override;

    ClipBank& Clips() { return clips_; }
    Mixer& GetMixer() { return mixer_; }
    /// The device playing the mix (the null device until one is given).
    AudioDevice& Device() { return *device_; }
    /// The null device, when that is the one in use (tests render through it); else null.
    NullAudioDevice* Offline() { return dynamic_cast<NullAudioDevice*>(device_.get()); }
    /// Takes `device` (null: back to the null device); the old device is closed first.
    void SetDevice(std::unique_ptr<AudioDevice> device);

    void SetVolumes(const AudioVolumes& volumes) { mixer_.SetVolumes(volumes); }
    AudioVolumes Volumes() const { return mixer_.Volumes(); }
    void SetListener(const ListenerPose& pose) { listener_ = pose; }
    const ListenerPose& Listener() const { return listener_; }
    SpatialFalloff& Falloff() { return falloff_; }

    /// Starts `source`'s clip; a silent handle for a clip that is not ours.
    VoiceHandle Play(AudioSource& source);
    /// Plays `clip` once at a world point (no source needed); false for a clip not ours.
    bool PlayAt(std::string_view clip, glm::vec3 point, float volume = 1.0f);
    void Stop(VoiceHandle voice);
    bool IsSounding(VoiceHandle voice) const;
    int VoicesInUse() const;

  private:
    struct Slot {
        std::uint32_t generation = 0;
        bool busy = false;
        const SoundClip* clip = nullptr;
        Ref<AudioSource> source;
        bool fromSource = false;  // false: a one-shot at a point
        bool loop = false;
        glm::vec3 point{0.0f};
        float volume = 1.0f;
        double startedAt = 0.0;
        StereoGains sent;
    };
    VoiceHandle Start(const SoundClip& clip, Slot setup);
    int FreeSlot() const;
    StereoGains GainsOf(const Slot& slot, glm::vec3 position) const;
    void Release(int slot);

    World* world_;
    ClipBank clips_;
    Mixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    ListenerPose listener_;
    SpatialFalloff falloff_;
    std::array<Slot, Mixer::kMaxVoices> slots_{};
};

}  // namespace platform
