// Sound sources: a clip to play, play and stop, and whether it is still playing.
//
// Only the playback state exists so far (no device output): views give sources their clips and
// play them, and tests read what was played. A source is playing from Play until the clip's
// length of simulated time has passed or Stop is called.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace platform {

/// A sound by name and length. A clip with an empty name is none.
struct AudioClip {
    std::string name;
    /// Seconds, >= 0.
    float length = 1.0f;

    explicit operator bool() const { return !name.empty(); }
};

class AudioSource : public Component {
  public:
    const AudioClip& Clip() const { return clip_; }
    /// Changing the clip stops the one playing.
    void SetClip(AudioClip clip);

    /// Starts the clip from its beginning (restarts it if playing). Without a clip: nothing.
    void Play();
    void Stop() { playing_ = false; }
    /// Gives the source `clip` and plays it, unless it is playing something already (a voice
    /// line is not cut off by the next one). Returns whether it started.
    bool PlayIfSilent(const AudioClip& clip);
    bool IsPlaying() const;

    /// Plays started since creation (for tests and debugging).
    int PlayCount() const { return playCount_; }
    /// Name of the clip of the last Play ("" before any).
    const std::string& LastPlayed() const { return lastPlayed_; }

  private:
    AudioClip clip_;
    bool playing_ = false;
    double startedAt_ = 0.0;
    int playCount_ = 0;
    std::string lastPlayed_;
};

}  // namespace platform
