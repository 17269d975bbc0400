// A clip's samples, ready to mix: mono floats in [-1, 1] at the mixer's sample rate.
#pragma once

#include <string>
#include <vector>

namespace platform {

/// Which volume a sound follows (besides the master volume).
enum class AudioBus : unsigned char { Effects, Music };

struct SoundClip {
    std::string name;
    std::vector<float> samples;
    int sampleRate = 48000;
    /// Plays from its start again when it ends, until stopped (music, fire, the recall's hum).
    bool loops = false;
    AudioBus bus = AudioBus::Effects;
    /// Not positioned in the world: interface cues and music sound the same wherever the
    /// listener is.
    bool positioned = true;

    float Seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                              : 0.0f;
    }
};

}  // namespace platform
