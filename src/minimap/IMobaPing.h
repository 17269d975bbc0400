// A ping marker as the ping view sees it: its kind, its sound and how long it stays.
#pragma once

#include "minimap/EMobaPing.h"
#include "platform/audio/audio_source.h"

namespace VYR::MOBAGame::Minimap {

class IMobaPing {
  public:
    virtual ~IMobaPing() = default;
    virtual EMobaPing ping() const = 0;
    virtual void SetPing(EMobaPing ping) = 0;
    virtual const platform::AudioClip& audioClip() const = 0;
    virtual void SetAudioClip(platform::AudioClip clip) = 0;
    virtual platform::AudioSource* audioSource() const = 0;
    virtual void SetAudioSource(platform::AudioSource* source) = 0;
    /// Seconds the marker stays.
    virtual float visibilityDuration() const = 0;
    virtual void SetVisibilityDuration(float seconds) = 0;
};

}  // namespace VYR::MOBAGame::Minimap
