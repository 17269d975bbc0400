/*
 * Offers the name to the effect, cue and music recipes in turn; the first that knows it fills the
 * clip, and a rate out of range gives nullopt.
 */
#include "platform/audio/clip_synthesis.h"

#include <string>

namespace platform {

std::optional<SoundClip> SynthesizeClip(std::string_view name, int sampleRate) {
    if (sampleRate < 8000 || sampleRate > 192000) return std::nullopt;
    SoundClip clip;
    clip.name = std::string(name);
    clip.sampleRate = sampleRate;
    if (synth::MakeEffect(name, sampleRate, clip) || synth::MakeCue(name, sampleRate, clip) ||
        synth::MakeMusic(name, sampleRate, clip))
        return clip;
    return std::nullopt;
}

}  // namespace platform
