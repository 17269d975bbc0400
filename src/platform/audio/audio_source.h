// Sound sources: a clip to play, play and stop, and whether it is still playing.
//
// A source is playing from Play until the clip's length of simulated time has passed (a looping
// source: until Stop) or Stop is called; views give sources their clips and play them, and tests
// read what was played. When the world has an AudioService the source is heard too, at its
// object's position (unless the clip is not positioned, like music and interface cues), and a
// clip length of 0 takes the length of the synthesized clip of that name (clip_names.h).
#pragma once

#include <string>

#include "platform/audio/audio_service.h"
#include "platform/scene/component.h"

namespace platform {

/// A sound by name and length. A clip with an empty name is none.
struct AudioClip {
    std::string name;
    /// Seconds, >= 0; 0: the length of our clip of that name (with an AudioService).
    float length = 1.0f;

    explicit operator bool() const { return !name.empty(); }
};

/// One of our clips by name, its length taken from the clip itself.
inline AudioClip Clip(std::string_view name) {
    return AudioClip{std::string(name), 0.0f};
}

class AudioSource : public Component {
  public:
    /// Plays again from the start at its end, until stopped (also when the clip itself loops).
    bool loop = false;
    /// 0..1, on top of the bus and master volumes.
    float volume = 1.0f;

    const AudioClip& Clip() const { return clip_; }
    /// Changing the clip stops the one playing.
    void SetClip(AudioClip clip);

    /// Starts the clip from its beginning (restarts it if playing). Without a clip: nothing.
    void Play();
    void Stop();
    /// Gives the source `clip` and plays it, unless it is playing something already (a voice
    /// line is not cut off by the next one). Returns whether it started.
    bool PlayIfSilent(const AudioClip& clip);
    bool IsPlaying() const;
    /// Whether it loops: `loop`, or a clip that loops by itself.
    bool IsLooping() const { return loop || clipLoops_; }

    /// Plays started since creation (for tests and debugging).
    int PlayCount() const { return playCount_; }
    /// Name of the clip of the last Play ("" before any).
    const std::string& LastPlayed() const { return lastPlayed_; }

  protected:
    void OnDisable() override { Stop(); }

  private:
    AudioClip clip_;
    bool playing_ = false;
    bool clipLoops_ = false;
    double startedAt_ = 0.0;
    int playCount_ = 0;
    std::string lastPlayed_;
    VoiceHandle voice_;
};

}  // namespace platform
