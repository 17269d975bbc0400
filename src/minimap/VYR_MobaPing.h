// On each ping marker: before its first frame it plays its sound through the sound source on
// its own object and schedules its own removal after `pingVisibilityDuration` seconds.
#pragma once

#include "minimap/IMobaPing.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::MOBAGame::Minimap {

class VYR_MobaPing : public platform::Component, public IMobaPing {
  public:
    EMobaPing mobaPing = EMobaPing::None;
    platform::AudioClip pingAudioClip;
    float pingVisibilityDuration = 4.0f;

    EMobaPing ping() const override { return mobaPing; }
    void SetPing(EMobaPing ping) override { mobaPing = ping; }
    const platform::AudioClip& audioClip() const override { return pingAudioClip; }
    void SetAudioClip(platform::AudioClip clip) override { pingAudioClip = std::move(clip); }
    platform::AudioSource* audioSource() const override { return _audioSource.Get(); }
    void SetAudioSource(platform::AudioSource* source) override {
        _audioSource = platform::Ref<platform::AudioSource>(source);
    }
    float visibilityDuration() const override { return pingVisibilityDuration; }
    void SetVisibilityDuration(float seconds) override { pingVisibilityDuration = seconds; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Ref<platform::AudioSource> _audioSource;
};

}  // namespace VYR::MOBAGame::Minimap
