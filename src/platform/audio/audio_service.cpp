/*
 * Maps the game's sounds onto a fixed set of mixer voices. Play and PlayAt fill a Slot and pass it
 * to Start, which claims a place for it and sends the mixer a Play command. Frame then sends gain
 * changes and releases slots whose sound is over. Release sends the Stop and raises the slot's
 * generation, which is what makes older handles stale.
 */
#include "platform/audio/audio_service.h"

#include <cmath>

#include "platform/audio/audio_source.h"

namespace platform {

AudioService::AudioService(World& world, int sampleRate)
    : world_(&world),
      clips_(sampleRate),
      mixer_(sampleRate),
      device_(std::make_unique<NullAudioDevice>(mixer_)) {}

// `clips_` is declared before `mixer_`, so the bank has already been moved in when its rate is
// read; the parameter must not be used for that.
AudioService::AudioService(World& world, ClipBank clips)
    : world_(&world),
      clips_(std::move(clips)),
      mixer_(clips_.SampleRate()),
      device_(std::make_unique<NullAudioDevice>(mixer_)) {}

// The device goes first: its thread must stop reading the mixer and the clips.
AudioService::~AudioService() {
    device_.reset();
}

void AudioService::SetDevice(std::unique_ptr<AudioDevice> device) {
    device_.reset();
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>(mixer_);
}

StereoGains AudioService::GainsOf(const Slot& slot, glm::vec3 position) const {
    return SpatialGains(listener_, falloff_, position, slot.clip->positioned, slot.volume);
}

// The first idle slot wins at once. With all slots busy, each one is in the one-shot or the loop
// group, so the result is never -1.
int AudioService::FreeSlot() const {
    int oldestShot = -1, oldestLoop = -1;
    for (int i = 0; i < Mixer::kMaxVoices; ++i) {
        const Slot& s = slots_[i];
        if (!s.busy) return i;
        int& oldest = s.loop ? oldestLoop : oldestShot;
        if (oldest < 0 || s.startedAt < slots_[oldest].startedAt) oldest = i;
    }
    return oldestShot >= 0 ? oldestShot : oldestLoop;
}

VoiceHandle AudioService::Start(const SoundClip& clip, Slot setup) {
    const int i = FreeSlot();
    // Evicting through Release stops the old voice and raises the generation, so the evicted
    // sound's handle cannot stop the new one.
    if (slots_[i].busy) Release(i);
    Slot& s = slots_[i];
    // `setup` arrives with generation 0; without this copy the assignment below would reset the
    // slot's count and old handles could match again.
    setup.generation = s.generation;
    setup.busy = true;
    setup.clip = &clip;
    setup.startedAt = world_->Time().Now();
    s = std::move(setup);
    const AudioSource* source = s.source.Get();
    s.sent = GainsOf(s, source ? source->transform().Position() : s.point);
    mixer_.Send({MixCommand::Kind::Play, static_cast<std::uint16_t>(i), &clip, s.sent.left,
                 s.sent.right, s.loop});
    return {i, s.generation};
}

VoiceHandle AudioService::Play(AudioSource& source) {
    const SoundClip* clip = clips_.Find(source.Clip().name);
    if (!clip) return {};
    Slot setup;
    setup.source = Ref<AudioSource>(&source);
    setup.fromSource = true;
    setup.loop = source.loop || clip->loops;
    setup.volume = source.volume;
    return Start(*clip, std::move(setup));
}

bool AudioService::PlayAt(std::string_view name, glm::vec3 point, float volume) {
    const SoundClip* clip = clips_.Find(name);
    if (!clip) return false;
    Slot setup;
    setup.point = point;
    setup.loop = false;  // a sound at a point has no one to stop it
    setup.volume = volume;
    Start(*clip, std::move(setup));
    return true;
}

void AudioService::Release(int i) {
    Slot& s = slots_[i];
    if (!s.busy) return;
    mixer_.Send({MixCommand::Kind::Stop, static_cast<std::uint16_t>(i), nullptr, 0.0f, 0.0f});
    s.busy = false;
    s.source = {};
    s.fromSource = false;
    // A handle holding slot 3, generation 7 stops matching once the slot moves on to 8.
    ++s.generation;
}

void AudioService::Stop(VoiceHandle voice) {
    if (IsSounding(voice)) Release(voice.slot);
}

bool AudioService::IsSounding(VoiceHandle voice) const {
    return voice.slot >= 0 && voice.slot < Mixer::kMaxVoices && slots_[voice.slot].busy &&
           slots_[voice.slot].generation == voice.generation;
}

int AudioService::VoicesInUse() const {
    int n = 0;
    for (const Slot& s : slots_) n += s.busy ? 1 : 0;
    return n;
}

void AudioService::Frame(World& world, float) {
    const double now = world.Time().Now();
    for (int i = 0; i < Mixer::kMaxVoices; ++i) {
        Slot& s = slots_[i];
        if (!s.busy) continue;
        const AudioSource* source = s.source.Get();
        // A PlayAt slot has no source either, so `fromSource` is needed to tell a destroyed owner
        // from a sound that never had one.
        const bool ownerGone = s.fromSource && !source;  // its object was destroyed
        const bool ended = !s.loop && now - s.startedAt >= s.clip->Seconds();
        // The IsPlaying test also ends a voice whose source has a shorter length than the clip:
        // 0.3 s set on a 1 s clip releases it after 0.3 s.
        if (ownerGone || ended || (source && !source->IsPlaying())) {
            Release(i);
            continue;
        }
        if (source) s.volume = source->volume;
        const StereoGains g = GainsOf(s, source ? source->transform().Position() : s.point);
        // Compares with the gains last sent, not last frame's, so slow drift adds up until it is
        // worth a command.
        if (std::abs(g.left - s.sent.left) + std::abs(g.right - s.sent.right) < 1e-4f) continue;
        s.sent = g;
        mixer_.Send(
            {MixCommand::Kind::SetGains, static_cast<std::uint16_t>(i), nullptr, g.left, g.right});
    }
}

}  // namespace platform
